#include "platform/gpu.h"

#include "platform/draw_plan.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <ranges>
#include <stdexcept>
#include <string>

namespace Quorvel::Platform {
namespace {

// The draw calls that a frame drawn whole may take: one for each batch, or a few more where that saves filling.
constexpr std::size_t MOST_WHOLE_FRAME_CALLS = 40;

// A quad's picture must follow from its corners, its texture, its stencil and its pass alone, as frames are drawn only
// where those differ from the last frame's. A shader that read anything else, the time, a frame count or a uniform
// set for a batch, would change pixels that are then never drawn again; such a value belongs in the corners.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
out vec2 uv;
out vec4 tint;
void main() { uv = cornerUv; tint = cornerTint; gl_Position = vec4(position, 0.0, 1.0); })";

/// The fragment shader of a pass, as its row says: its texture, tinted or not; or a stencil step where the texture
/// reaches the row's cutoff.
std::string PassShader(const PassRules& rules) {
    std::string source = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() { )";
    if (rules.shows)
        source += rules.tinted ? "color = texture(picture, uv) * tint; }" : "color = texture(picture, uv); }";
    else
        source +=
            "if (texture(picture, uv).a < " + std::to_string(rules.stencilCutoff) + ") discard; color = vec4(0.0); }";
    return source;
}

GLuint Link(const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum type, const char* source) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver cannot build OpenGL ES 3 shaders");
    return program;
}

const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void AttachStorage(GLuint buffer, GLenum attachment, GLenum format, PixelSize size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// An empty picture of that size, filtered so, whose edges repeat beyond it; left bound.
GLuint NewPicture(PixelSize size, GLint filter) {
    // Red first, as every picture here: Mesa's software driver mixes up the colours of blue-first pictures drawn
    // straight into a window, and reads back wrong what was drawn into one.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace

Gpu::Gpu() {
    for (std::size_t pass = 0; pass < PASS_COUNT; ++pass) m_programs[pass] = Link(PassShader(PASS_RULES[pass]).c_str());
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    m_quadIndices = buffers[1];
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), ByteOffset(offsetof(GpuVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), ByteOffset(offsetof(GpuVertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), ByteOffset(offsetof(GpuVertex, color)));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);

    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

void Gpu::DrawOffscreen(PixelSize size) {
    DrawKept(size);
}

void Gpu::DrawKept(PixelSize size) {
    m_inWindow = false;
    if (m_main.framebuffer && size.width == m_main.size.width && size.height == m_main.size.height) return;
    if (!m_main.framebuffer) glGenFramebuffers(1, &m_main.framebuffer);
    if (m_masked.color == m_main.color) m_masked.color = 0;
    if (m_main.color) glDeleteTextures(1, &m_main.color);
    m_main.color = MakeColor(size);
    m_main.size = size;
    glBindFramebuffer(GL_FRAMEBUFFER, m_main.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_main.color, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot draw a picture of that size");
    MakeMaskedTarget(size, m_main.color);
    m_targetSize = size;
}

void Gpu::DrawInWindow(PixelSize size) {
    m_inWindow = true;
    m_targetSize = size;
}

unsigned Gpu::MakeColor(PixelSize size) {
    return NewPicture(size, GL_NEAREST);
}

void Gpu::MakeMaskedTarget(PixelSize size, unsigned sharedColor) {
    Target& target = m_masked;
    if (!target.framebuffer) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenRenderbuffers(1, &target.stencil);
    }
    if (target.ownsColor) glDeleteTextures(1, &target.color);
    target.ownsColor = !sharedColor;
    target.color = sharedColor ? sharedColor : MakeColor(size);
    target.size = size;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    AttachStorage(target.stencil, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot draw a picture of that size");
}

TextureId Gpu::CreateTexture(PixelSize size) {
    const GLuint texture = NewPicture(size, GL_LINEAR);
    m_changed.push_back(texture);
    constexpr int BLOCK = Coverage::BLOCK;
    const PixelSize blocks{(size.width + BLOCK - 1) / BLOCK, (size.height + BLOCK - 1) / BLOCK};
    const std::size_t blockCount = std::size_t(blocks.width) * blocks.height;
    m_coverage[texture] = {blocks, size, std::vector<std::uint8_t>(blockCount, 1),
                           std::vector<std::uint8_t>(blockCount, 0)};
    ForgetCores(texture, {0, 0, size.width, size.height});
    return texture;
}

void Gpu::Upload(TextureId texture, int x, int y, const Bitmap& premultiplied) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, premultiplied.width, premultiplied.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.bytes.data());
    m_changed.push_back(texture);
    ForgetCores(texture, {x, y, x + premultiplied.width, y + premultiplied.height});

    // A block wholly written is clear when all its texels are; one written in part may still show what it had.
    const auto found = m_coverage.find(texture);
    if (found == m_coverage.end()) return;
    Coverage& coverage = found->second;
    constexpr int BLOCK = Coverage::BLOCK;
    const int x1 = x + premultiplied.width, y1 = y + premultiplied.height;
    for (int blockY = y / BLOCK; blockY * BLOCK < y1 && blockY < coverage.blocks.height; ++blockY)
        for (int blockX = x / BLOCK; blockX * BLOCK < x1 && blockX < coverage.blocks.width; ++blockX) {
            const int left = std::max(blockX * BLOCK, x), right = std::min((blockX + 1) * BLOCK, x1);
            const int bottom = std::max(blockY * BLOCK, y), top = std::min((blockY + 1) * BLOCK, y1);
            bool shows = false, opaque = true;
            for (int row = bottom; row < top; ++row) {
                const std::uint8_t* texel = premultiplied.At(left - x, row - y);
                for (const std::uint8_t* end = texel + 4 * (right - left); texel < end; texel += 4) {
                    shows = shows || (texel[0] | texel[1] | texel[2] | texel[3]) != 0;
                    opaque = opaque && texel[3] == 255;
                }
            }
            const bool whole = left == blockX * BLOCK && bottom == blockY * BLOCK &&
                               (right == (blockX + 1) * BLOCK || right == coverage.texels.width) &&
                               (top == (blockY + 1) * BLOCK || top == coverage.texels.height);
            const std::size_t at = std::size_t(blockY) * coverage.blocks.width + blockX;
            coverage.shows[at] = whole ? shows : coverage.shows[at] | shows;
            coverage.opaque[at] = whole ? opaque : coverage.opaque[at] & opaque;
        }
}

bool Gpu::DrawsNothing(const Batch& batch, const GpuVertex* corners) const {
    // What replaces the pixels below it draws them all.
    const PassRules& rules = RulesOf(batch.pass);
    if (rules.shows && rules.blend == Blend::Replace) return false;
    bool tinted = false;
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const GpuVertex& corner : std::span(corners, 4)) {
        tinted = tinted || corner.color != std::array<std::uint8_t, 4>{};
        left = std::min(left, corner.u), right = std::max(right, corner.u);
        bottom = std::min(bottom, corner.v), top = std::max(top, corner.v);
    }
    if (!tinted && rules.tinted) return true;
    const auto found = m_coverage.find(batch.texture);
    if (found == m_coverage.end()) return false;
    const Coverage& coverage = found->second;
    // Filtering reaches half a texel past where a quad's corners sample.
    constexpr int BLOCK = Coverage::BLOCK;
    const PixelSize texels = coverage.texels;
    const int x0 = std::max(int(std::floor(left * float(texels.width))) - 1, 0) / BLOCK;
    const int x1 = std::min(int(std::ceil(right * float(texels.width))) + 1, texels.width - 1) / BLOCK;
    const int y0 = std::max(int(std::floor(bottom * float(texels.height))) - 1, 0) / BLOCK;
    const int y1 = std::min(int(std::ceil(top * float(texels.height))) + 1, texels.height - 1) / BLOCK;
    // Wide pictures are seldom clear, and not worth the looking.
    constexpr long MOST_LOOKED_AT = 4096;
    if (long(x1 - x0 + 1) * long(y1 - y0 + 1) > MOST_LOOKED_AT) return false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (coverage.shows[std::size_t(y) * coverage.blocks.width + x]) return false;
    return true;
}

PixelBox Gpu::OpaqueCore(const Batch& batch, const GpuVertex* corners, Viewport viewport) {
    const PassRules& rules = RulesOf(batch.pass);
    if (batch.stencil != Batch::ANY_STENCIL || !rules.shows) return {};
    // Only an upright rectangle whose picture runs along its sides, wholly opaque where it is: light that is added,
    // with an alpha of 0, or a tint short of opaque lets what lies below show.
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const GpuVertex& corner : std::span(corners, 4)) {
        if (corner.color[3] != 255) return {};
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
    }
    if (!(left < right && bottom < top)) return {};
    float uLeft = NAN, uRight = NAN, vBottom = NAN, vTop = NAN;
    const auto agree = [](float& kept, float value) { return std::isnan(kept) ? (kept = value, true) : kept == value; };
    for (const GpuVertex& corner : std::span(corners, 4)) {
        if ((corner.x != left && corner.x != right) || (corner.y != bottom && corner.y != top)) return {};
        if (!agree(corner.x == left ? uLeft : uRight, corner.u) ||
            !agree(corner.y == bottom ? vBottom : vTop, corner.v))
            return {};
    }
    float u0 = std::min(uLeft, uRight), u1 = std::max(uLeft, uRight);
    float v0 = std::min(vBottom, vTop), v1 = std::max(vBottom, vTop);
    if (rules.blend == Blend::Over) {
        const std::optional<std::array<float, 4>> opaque = OpaqueTexels(batch.texture, {u0, v0, u1, v1});
        if (!opaque) return {};
        u0 = (*opaque)[0], v0 = (*opaque)[1], u1 = (*opaque)[2], v1 = (*opaque)[3];
    }
    // Back from the texture to the quad, and to the pixels whose centres lie inside.
    const auto along = [](float value, float from, float to, float start, float end) {
        return start + (value - from) / (to - from) * (end - start);
    };
    const float xA = along(u0, uLeft, uRight, left, right), xB = along(u1, uLeft, uRight, left, right);
    const float yA = along(v0, vBottom, vTop, bottom, top), yB = along(v1, vBottom, vTop, bottom, top);
    const auto pixel = [](float share, int start, int length) {
        return double(start) + (double(share) + 1) * 0.5 * double(length);
    };
    constexpr double MARGIN = 0.01;
    const double x0 = pixel(std::min(xA, xB), viewport.x, viewport.width);
    const double x1 = pixel(std::max(xA, xB), viewport.x, viewport.width);
    const double y0 = pixel(std::min(yA, yB), viewport.y, viewport.height);
    const double y1 = pixel(std::max(yA, yB), viewport.y, viewport.height);
    return {int(std::ceil(x0 - 0.5 + MARGIN)), int(std::ceil(y0 - 0.5 + MARGIN)),
            int(std::floor(x1 - 0.5 - MARGIN)) + 1, int(std::floor(y1 - 0.5 - MARGIN)) + 1};
}

std::optional<std::array<float, 4>> Gpu::OpaqueTexels(TextureId texture, std::array<float, 4> uv) {
    CoreKey key{texture, {}};
    std::memcpy(key.uv.data(), uv.data(), sizeof(key.uv));
    if (const auto found = m_cores.find(key); found != m_cores.end()) return found->second.opaque;
    const auto found = m_coverage.find(texture);
    if (found == m_coverage.end()) return {};
    const Coverage& coverage = found->second;
    constexpr int BLOCK = Coverage::BLOCK;
    const PixelSize texels = coverage.texels;
    const PixelBox range{std::max(int(std::floor(uv[0] * float(texels.width))), 0),
                         std::max(int(std::floor(uv[1] * float(texels.height))), 0),
                         std::min(int(std::ceil(uv[2] * float(texels.width))), texels.width),
                         std::min(int(std::ceil(uv[3] * float(texels.height))), texels.height)};
    Core& core = m_cores[key];
    core.texels = range;
    if (range.Empty()) return {};
    const int bx0 = range.x0 / BLOCK, by0 = range.y0 / BLOCK;
    const int columns = (range.x1 - 1) / BLOCK - bx0 + 1, rows = (range.y1 - 1) / BLOCK - by0 + 1;
    // Looked at once for each part of a picture, as what is found is kept; a dialog's panel is one large part.
    constexpr long MOST_LOOKED_AT = 512 * 512;
    if (long(columns) * rows > MOST_LOOKED_AT) return {};
    // The largest rectangle of wholly opaque blocks, row by row over the heights of the columns of them so far.
    std::vector<int> heights(std::size_t(columns) + 1, 0), stack;
    long bestArea = 0;
    PixelBox best;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const bool opaque = coverage.opaque[std::size_t(by0 + row) * coverage.blocks.width + bx0 + column];
            heights[std::size_t(column)] = opaque ? heights[std::size_t(column)] + 1 : 0;
        }
        stack.clear();
        for (int column = 0; column <= columns; ++column) {
            while (!stack.empty() && heights[std::size_t(stack.back())] >= heights[std::size_t(column)]) {
                const int height = heights[std::size_t(stack.back())];
                stack.pop_back();
                const int first = stack.empty() ? 0 : stack.back() + 1;
                const long area = long(height) * (column - first);
                if (area > bestArea) bestArea = area, best = {first, row - height + 1, column, row + 1};
            }
            stack.push_back(column);
        }
    }
    if (bestArea == 0) return {};
    // Filtering takes from up to a texel around where it samples.
    const PixelBox opaque = PixelBox{(bx0 + best.x0) * BLOCK + 1, (by0 + best.y0) * BLOCK + 1,
                                     (bx0 + best.x1) * BLOCK - 1, (by0 + best.y1) * BLOCK - 1}
                                .Within({range.x0 + 1, range.y0 + 1, range.x1 - 1, range.y1 - 1});
    if (opaque.Empty()) return {};
    core.opaque = std::array{float(opaque.x0) / float(texels.width), float(opaque.y0) / float(texels.height),
                             float(opaque.x1) / float(texels.width), float(opaque.y1) / float(texels.height)};
    return core.opaque;
}

void Gpu::ForgetCores(TextureId texture, PixelBox written) {
    std::erase_if(m_cores, [&](const auto& entry) {
        const PixelBox& texels = entry.second.texels;
        return entry.first.texture == texture && texels.x0 <= written.x1 && written.x0 <= texels.x1 &&
               texels.y0 <= written.y1 && written.y0 <= texels.y1;
    });
}

void Gpu::DeleteTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
    m_coverage.erase(texture);
    ForgetCores(texture, {0, 0, INT_MAX, INT_MAX});
    m_changed.push_back(texture);
}

void Gpu::ReserveIndices(std::size_t quads) {
    if (quads <= m_indexedQuads) return;
    m_indexedQuads = quads * 2;
    std::vector<GLuint> indices;
    indices.reserve(m_indexedQuads * 6);
    for (GLuint first = 0; first < m_indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
}

void Gpu::DrawFrame(Viewport viewport, std::span<const GpuVertex> vertices, std::span<const Batch> batches,
                    std::span<const Viewport> regions) {
    if (regions.empty()) return;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    DrawParts(viewport, vertices, batches, regions);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_inWindow ? 0 : m_main.framebuffer);
    glFlush();
}

void Gpu::BeginRegion(const Viewport& region, bool masked) {
    if (masked && m_inWindow &&
        (!m_masked.framebuffer || !m_masked.ownsColor || m_masked.size.width != m_targetSize.width ||
         m_masked.size.height != m_targetSize.height))
        MakeMaskedTarget(m_targetSize, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, masked ? m_masked.framebuffer : m_inWindow ? 0 : m_main.framebuffer);
    glScissor(region.x, region.y, region.width, region.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | (masked ? GL_STENCIL_BUFFER_BIT : 0));
}

void Gpu::CopyMasked(std::span<const Viewport> regions) {
    if (regions.empty() || !m_masked.ownsColor) return;
    // All at once after all are drawn, as each change of target makes the driver draw what it has gathered.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_masked.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const Viewport& region : regions) {
        const int x1 = region.x + region.width, y1 = region.y + region.height;
        glScissor(region.x, region.y, region.width, region.height);
        glBlitFramebuffer(region.x, region.y, x1, y1, region.x, region.y, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

void Gpu::UseBatch(const Batch& batch) {
    const PassRules& rules = RulesOf(batch.pass);
    glUseProgram(m_programs[std::size_t(batch.pass)]);
    glColorMask(rules.shows, rules.shows, rules.shows, rules.shows);
    Switch(GL_BLEND, rules.shows && rules.blend != Blend::Replace);
    switch (rules.blend) {
    case Blend::Replace: break;
    case Blend::Over: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
    Switch(GL_STENCIL_TEST, batch.stencil != Batch::ANY_STENCIL);
    glStencilFunc(GL_EQUAL, std::max(batch.stencil, 0), 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, rules.stencilStep > 0 ? GL_INCR : rules.stencilStep < 0 ? GL_DECR : GL_KEEP);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
}

void Gpu::DrawParts(Viewport viewport, std::span<const GpuVertex> vertices, std::span<const Batch> batches,
                    std::span<const Viewport> regions) {
    // Each part of a region draws only the quads that show in it, from a list of indices of its own; a quad's pixels
    // lie within a pixel of its corners.
    const std::size_t count = vertices.size() / 4;
    std::vector<std::uint32_t> batchOf(count);
    for (std::size_t quad = 0, batch = 0, end = 0; quad < count; ++quad) {
        while (quad >= end) end += std::size_t(batches[batch++].quads);
        batchOf[quad] = std::uint32_t(batch - 1);
    }
    const auto toPixel = [&viewport](float share, bool across) {
        return across ? float(viewport.x) + (share + 1) * 0.5f * float(viewport.width)
                      : float(viewport.y) + (share + 1) * 0.5f * float(viewport.height);
    };
    // A quad that leaves every pixel as it was is not drawn at all: it lies nowhere.
    std::vector<PlannedQuad> quads(count);
    for (std::size_t quad = 0; quad < count; ++quad) {
        const Batch& batch = batches[batchOf[quad]];
        const GpuVertex* corners = &vertices[quad * 4];
        if (DrawsNothing(batch, corners)) continue;
        float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
        for (const GpuVertex& corner : std::span(corners, 4)) {
            left = std::min(left, corner.x), right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
        }
        quads[quad].box = {int(std::floor(toPixel(left, true))) - 1, int(std::floor(toPixel(bottom, false))) - 1,
                           int(std::ceil(toPixel(right, true))) + 1, int(std::ceil(toPixel(top, false))) + 1};
        quads[quad].stencilOnly = !RulesOf(batch.pass).shows;
        quads[quad].core = OpaqueCore(batch, corners, viewport);
    }
    std::vector<PixelBox> areas;
    for (const Viewport& region : regions)
        areas.push_back({region.x, region.y, region.x + region.width, region.y + region.height});
    // A frame drawn whole is split only as far as it keeps within so many draw calls.
    const bool whole = regions.size() == 1 && areas[0].Holds({viewport.x, viewport.y, viewport.x + viewport.width,
                                                              viewport.y + viewport.height});
    std::vector<PlannedPart> planned;
    std::vector<PixelBox> open, masked;
    for (const PixelBox& area : areas) {
        const bool hasMask = std::ranges::any_of(std::views::iota(std::size_t(0), count), [&](std::size_t quad) {
            const PixelBox& box = quads[quad].box;
            return batches[batchOf[quad]].stencil != Batch::ANY_STENCIL && box.x1 > area.x0 && box.x0 < area.x1 &&
                   box.y1 > area.y0 && box.y0 < area.y1;
        });
        (hasMask ? masked : open).push_back(area);
    }

    // The quads of each run of a part are copied next to each other, so that a draw call reads no more corners than
    // it draws.
    struct Part {
        std::size_t batch;
        std::uint32_t first, count; // In quads.
        bool blended;
    };
    std::vector<GpuVertex> packed;
    std::vector<std::vector<Part>> parts;
    for (std::size_t mostParts = whole ? 16 : 96;; mostParts = mostParts > 1 ? mostParts / 2 : 0) {
        // A region with a mask is drawn in one piece: each piece of it is drawn apart and copied into the window.
        planned = PlanParts(quads, open, std::max<std::size_t>(mostParts, 1));
        for (PlannedPart& part : PlanParts(quads, masked, 1)) planned.push_back(std::move(part));
        packed.clear();
        parts.assign(planned.size(), {});
        std::size_t calls = 0;
        for (std::size_t index = 0; index < planned.size(); ++index) {
            std::vector<Part>& runs = parts[index];
            bool afterBase = false;
            for (const std::uint32_t quad : planned[index].quads) {
                const bool base = std::int64_t(quad) == planned[index].base;
                if (runs.empty() || base || afterBase || runs.back().batch != batchOf[quad])
                    runs.push_back({batchOf[quad], std::uint32_t(packed.size() / 4), 0, !base});
                afterBase = base;
                packed.insert(packed.end(), vertices.begin() + std::ptrdiff_t(quad) * 4,
                              vertices.begin() + std::ptrdiff_t(quad) * 4 + 4);
                ++runs.back().count;
            }
            calls += runs.size();
        }
        if (!whole || calls <= MOST_WHOLE_FRAME_CALLS || mostParts <= 1) break;
    }
    ReserveIndices(packed.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.size() * sizeof(GpuVertex)), packed.data(), GL_STREAM_DRAW);
    // The parts that need no stencil buffer go first, so that the target changes at most once.
    const auto isMasked = [&](std::size_t index) {
        return std::ranges::any_of(parts[index],
                                   [&](const Part& part) { return batches[part.batch].stencil != Batch::ANY_STENCIL; });
    };
    std::vector<Viewport> maskedRegions;
    for (const bool masked : {false, true})
        for (std::size_t index = 0; index < planned.size(); ++index) {
            if (isMasked(index) != masked) continue;
            const PixelBox& area = planned[index].area;
            const Viewport region{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
            if (masked) maskedRegions.push_back(region);
            BeginRegion(region, masked);
            for (const Part& part : parts[index]) {
                UseBatch(batches[part.batch]);
                // A wholly opaque colour blended over what lies below comes out as itself.
                if (!part.blended) glDisable(GL_BLEND);
                glDrawRangeElements(GL_TRIANGLES, part.first * 4, (part.first + part.count) * 4 - 1, part.count * 6,
                                    GL_UNSIGNED_INT, ByteOffset(std::size_t(part.first) * 6 * sizeof(GLuint)));
            }
        }
    CopyMasked(maskedRegions);
}

void Gpu::Show() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_main.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_targetSize.width, m_targetSize.height, 0, 0, m_targetSize.width, m_targetSize.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_main.framebuffer);
}

Bitmap Gpu::Read(Viewport viewport) {
    return ReadFrom(m_inWindow ? 0 : m_main.framebuffer, viewport);
}

Bitmap Gpu::ReadWindow(Viewport viewport) {
    return ReadFrom(0, viewport);
}

void Gpu::TakeWindowSize() {
    // A pixel that every buffer has: a read beyond the buffer would be cut by the size it had before.
    std::uint8_t pixel[4];
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

Bitmap Gpu::ReadFrom(unsigned framebuffer, Viewport viewport) {
    Bitmap picture(viewport.width, viewport.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.bytes.data());
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, picture.height - 1 - y));
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    return picture;
}

void Gpu::Finish() {
    glFinish();
}

} // namespace Quorvel::Platform
