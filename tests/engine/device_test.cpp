/*
 * Checks what the engine takes from outside: environment variables, addresses, text arguments and
 * web answers. The web tests talk to a small HTTP server that runs in its own thread on this
 * machine, while the test steps frames until a request is done. Timeouts are therefore measured in
 * frame time, not by the clock.
 */
#include "engine/device/device.h"
#include "engine/device/web_request.h"
#include "engine/text/texts.h"
#include "support/engine_fixture.h"

#include <future>
#include <httplib.h>

namespace Quorvel {
namespace {

/// Sets an environment variable for its own lifetime.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name) {
        // Copied before setenv, which may invalidate what getenv points to. If there was no old
        // value, the destructor unsets the variable rather than leaving it empty.
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheRealDeviceFollowsTheEnvironment) {
    Device::Simulated().reset();
    const ScopedVariable home("HOME", m_dataFolder / "home");
    {
        const ScopedVariable data("XDG_DATA_HOME", m_dataFolder / "xdg");
        EXPECT_EQ(Device::DataFolder(), m_dataFolder / "xdg/quorvel-casino");
        EXPECT_TRUE(std::filesystem::is_directory(m_dataFolder / "xdg/quorvel-casino"));
    }
    // A relative path is not accepted here, so the folder falls back to the one under HOME.
    const ScopedVariable relative("XDG_DATA_HOME", "relative");
    EXPECT_EQ(Device::DataFolder(), m_dataFolder / "home/.local/share/quorvel-casino");

    // POSIX counts offsets westwards, so CET-1 is one hour ahead of UTC, and summer time adds
    // another.
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(Device::UtcOffsetSeconds(1784116800000), 7200); // July
    EXPECT_EQ(Device::UtcOffsetSeconds(1767225600000), 3600); // January
    const ScopedVariable language("LANG", "pt_BR.UTF-8");
    EXPECT_EQ(Device::SystemLanguage(), "pt");
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
    Device::OpenUrl("mailto:help@example.com");
    // The last one begins like a web address, so comparing only its first letters would let it
    // through.
    for (const char* refused : {"file:///etc/passwd", "--help", "", "httpx://example.com"}) Device::OpenUrl(refused);
    EXPECT_EQ(Device::Simulated()->lastOpenedUrl, "mailto:help@example.com");
    EXPECT_EQ(TakeWarnings().size(), 4u);
}

TEST_F(DeviceTest, AnUnknownTextIsAnErrorAndArgumentsAreNotFilledInThemselves) {
    // The unknown key serves as the text itself. It is filled in a single pass: {1} becomes {0}
    // and {0} becomes {1}, and what was put in is not replaced again.
    EXPECT_EQ(Texts::Get("{1} of {0}", "{1}", "{0}"), "{0} of {1}");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

class WebRequestTest : public EngineTest {
protected:
    WebRequestTest() {
        using httplib::Request, httplib::Response;
        m_server.Get("/ten", [](const Request&, Response& answer) { answer.set_content("0123456789", "text/plain"); });
        m_server.Get("/moved", [](const Request&, Response& answer) { answer.set_redirect("/ten"); });
        m_server.Get("/local", [](const Request&, Response& answer) { answer.set_redirect("file:///etc/passwd"); });
        // The server stores handlers as std::function, which must be copyable, hence the shared
        // future.
        m_server.Get("/silent",
                     [released = m_release.get_future().share()](const Request&, Response&) { released.wait(); });
        m_address = fmt::format("http://127.0.0.1:{}", m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~WebRequestTest() override {
        // Released first, because the server's thread cannot end while a handler still waits, and
        // join would hang.
        m_release.set_value();
        m_server.stop();
        m_thread.join();
    }

    ScopedVariable m_noProxy{"no_proxy", "*"};
    std::promise<void> m_release;
    httplib::Server m_server;
    std::thread m_thread;
    std::string m_address;
};

TEST_F(WebRequestTest, SucceedsOnlyWithAWholeAnswerWithinTheCap) {
    struct Case {
        std::string url;
        std::size_t cap;
        std::string body;
    };
    // Ten bytes pass a cap of 10 but fail one of 9, with nothing kept of the body. A redirect is
    // followed to another web path, not to a file.
    for (const Case& test : std::vector<Case>{{m_address + "/ten", 10, "0123456789"},
                                              {m_address + "/moved", 10, "0123456789"},
                                              {m_address + "/ten", 9, ""},
                                              {m_address + "/missing", 100, ""},
                                              {m_address + "/local", 100000, ""},
                                              {"file:///etc/passwd", 100000, ""},
                                              {"", 100, ""}}) {
        SCOPED_TRACE(test.url);
        // The timeout of 600 s lies beyond the 300 s waited below, so it cannot be what ends a
        // request here.
        WebRequest request(test.url, 600, test.cap);
        EXPECT_FALSE(request.Succeeded());
        ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }, 300));
        EXPECT_EQ(request.Body(), test.body);
        EXPECT_EQ(request.Succeeded(), !test.body.empty());
        EXPECT_EQ(request.Error().empty(), !test.body.empty());
    }
}

TEST_F(WebRequestTest, TimesOutByFrameTimeAndFailsAtOnceOffline) {
    WebRequest request(m_address + "/silent", 2, 100);
    const Wait finished = request.Finished();
    EXPECT_FALSE(RunUntil(finished.condition, 1.9f));
    EXPECT_TRUE(RunUntil(finished.condition, 0.2f));
    EXPECT_FALSE(request.Succeeded());

    Device::Simulated()->reachable = false;
    WebRequest offline(m_address + "/ten", 2, 100);
    // No frame has run since the request was made, so the failure must already be there on
    // construction.
    EXPECT_TRUE(offline.IsDone());
    EXPECT_FALSE(offline.Succeeded());
}

} // namespace
} // namespace Quorvel
