/*
 * Fetches one URL through curl's multi interface on the caller's own thread. The constructor
 * prepares the handles, and bytes move when Poll calls Advance, during which curl hands the body
 * to Receive. Holding m_handles means that the transfer is still under way: Advance lets go of
 * them at the end, and from then on Poll returns true and the body and error stay as they are.
 */
#include "platform/http_transfer.h"

#include <chrono>
#include <curl/curl.h>

namespace Quorvel::Platform {

struct HttpTransfer::Handles {
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();

    ~Handles() {
        // An easy handle has to leave its multi handle before either is cleaned up. Either may be
        // null here if its start failed.
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

HttpTransfer::HttpTransfer(const std::string& url, std::size_t maxBytes) : m_maxBytes(maxBytes) {
    // Being static, this starts curl once per process, and a failure is remembered for later
    // transfers.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (ready) m_handles = std::make_unique<Handles>();
    if (!m_handles || !m_handles->multi || !m_handles->easy) {
        m_handles.reset();
        m_error = "the network library did not start";
        return;
    }
    CURL* easy = m_handles->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise an abort would wait for a slow name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    // Curl keeps this address for Receive, so the object must not move while the transfer runs.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(m_handles->multi, easy);
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Poll(int waitMilliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMilliseconds);
    // One step is taken even with a wait of 0, so a caller that polls once per frame still makes
    // progress.
    if (m_handles) Advance();
    while (m_handles && Clock::now() < deadline) {
        curl_multi_poll(m_handles->multi, nullptr, 0, 1, nullptr);
        Advance();
    }
    return !m_handles;
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t length = size * count;
    // Subtracting cannot wrap, as the body never grows past m_maxBytes. With a limit of 100 and 90
    // bytes held, 10 more pass and 11 are refused.
    if (length > transfer.m_maxBytes - transfer.m_body.size()) {
        transfer.m_error = "the answer is too long";
        // Taking fewer bytes than offered makes curl end the transfer with a write error.
        return 0;
    }
    transfer.m_body.append(bytes, length);
    return length;
}

void HttpTransfer::Advance() {
    int running = 0;
    const CURLMcode progress = curl_multi_perform(m_handles->multi, &running);
    if (progress == CURLM_OK && running > 0) return;

    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(m_handles->multi, &queued);
    long status = 0;
    curl_easy_getinfo(m_handles->easy, CURLINFO_RESPONSE_CODE, &status);
    // A reason left by Receive says more than curl's general write error, so it is kept.
    if (m_error.empty()) {
        if (!message)
            m_error = "the transfer broke off";
        else if (message->data.result != CURLE_OK)
            m_error = curl_easy_strerror(message->data.result);
        else if (status / 100 != 2)
            m_error = "HTTP status " + std::to_string(status);
    }
    // This comes last because the message belongs to the multi handle and dies with it.
    m_handles.reset();
}

} // namespace Quorvel::Platform
