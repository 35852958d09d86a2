#include "platform/gpu.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quorvel::Platform {
namespace {

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
out vec2 uv;
out vec4 tint;
void main() { uv = cornerUv; tint = cornerTint; gl_Position = vec4(position, 0.0, 1.0); })";

constexpr const char* COLOR_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() { color = texture(picture, uv) * tint; })";

constexpr const char* STENCIL_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { if (texture(picture, uv).a < 0.5) discard; color = vec4(0.0); })";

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

} // namespace

Gpu::Gpu() : m_colorProgram(Link(COLOR_SHADER)), m_stencilProgram(Link(STENCIL_SHADER)) {
    GLuint buffers[3];
    glGenBuffers(3, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    m_quadIndices = buffers[1];
    m_partIndices = buffers[2];
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), ByteOffset(offsetof(GpuVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), ByteOffset(offsetof(GpuVertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), ByteOffset(offsetof(GpuVertex, color)));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

void Gpu::DrawOffscreen(PixelSize size) {
    MakeTarget(size);
}

void Gpu::DrawKept(PixelSize size) {
    if (m_target && size.width == m_targetSize.width && size.height == m_targetSize.height) return;
    MakeTarget(size);
}

void Gpu::MakeTarget(PixelSize size) {
    if (!m_target) {
        glGenFramebuffers(1, &m_target);
        glGenRenderbuffers(2, m_storage);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_target);
    AttachStorage(m_storage[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    AttachStorage(m_storage[1], GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot draw a picture of that size");
    m_targetSize = size;
}

TextureId Gpu::CreateTexture(PixelSize size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_changed.push_back(texture);
    constexpr int BLOCK = Coverage::BLOCK;
    const PixelSize blocks{(size.width + BLOCK - 1) / BLOCK, (size.height + BLOCK - 1) / BLOCK};
    m_coverage[texture] = {blocks, size, std::vector<std::uint8_t>(std::size_t(blocks.width) * blocks.height, 1)};
    return texture;
}

void Gpu::Upload(TextureId texture, int x, int y, const Bitmap& premultiplied) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, premultiplied.width, premultiplied.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.bytes.data());
    m_changed.push_back(texture);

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
            bool shows = false;
            for (int row = bottom; row < top && !shows; ++row) {
                const std::uint8_t* texel = premultiplied.At(left - x, row - y);
                for (const std::uint8_t* end = texel + 4 * (right - left); texel < end && !shows; ++texel)
                    shows = *texel != 0;
            }
            const bool whole = left == blockX * BLOCK && bottom == blockY * BLOCK &&
                               (right == (blockX + 1) * BLOCK || right == coverage.texels.width) &&
                               (top == (blockY + 1) * BLOCK || top == coverage.texels.height);
            std::uint8_t& block = coverage.shows[std::size_t(blockY) * coverage.blocks.width + blockX];
            block = whole ? shows : block | shows;
        }
}

bool Gpu::DrawsNothing(const Batch& batch, const GpuVertex* corners) const {
    if (batch.pass == Batch::Pass::Opaque) return false;
    bool tinted = false;
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const GpuVertex& corner : std::span(corners, 4)) {
        tinted = tinted || corner.color != std::array<std::uint8_t, 4>{};
        left = std::min(left, corner.u), right = std::max(right, corner.u);
        bottom = std::min(bottom, corner.v), top = std::max(top, corner.v);
    }
    // The stencil passes ignore the tint.
    if (!tinted && batch.pass == Batch::Pass::Blended) return true;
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

void Gpu::DeleteTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
    m_coverage.erase(texture);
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
    const auto isMasked = [](const Batch& batch) { return batch.stencil != Batch::ANY_STENCIL; };
    const GLbitfield clear = GL_COLOR_BUFFER_BIT | (std::ranges::any_of(batches, isMasked) ? GL_STENCIL_BUFFER_BIT : 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    ReserveIndices(vertices.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    const Viewport& first = regions.front();
    if (regions.size() == 1 && first.x <= viewport.x && first.y <= viewport.y &&
        first.x + first.width >= viewport.x + viewport.width &&
        first.y + first.height >= viewport.y + viewport.height) {
        glScissor(first.x, first.y, first.width, first.height);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClear(clear);
        DrawBatches(batches);
    } else {
        DrawParts(viewport, vertices, batches, regions, clear);
    }
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glFlush();
}

void Gpu::UseBatch(const Batch& batch) {
    using Pass = Batch::Pass;
    const bool shown = batch.pass == Pass::Blended || batch.pass == Pass::Opaque;
    glUseProgram(shown ? m_colorProgram : m_stencilProgram);
    glColorMask(shown, shown, shown, shown);
    Switch(GL_BLEND, batch.pass == Pass::Blended);
    Switch(GL_STENCIL_TEST, batch.stencil != Batch::ANY_STENCIL);
    glStencilFunc(GL_EQUAL, std::max(batch.stencil, 0), 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, shown ? GL_KEEP : batch.pass == Pass::RaiseStencil ? GL_INCR : GL_DECR);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
}

void Gpu::DrawParts(Viewport viewport, std::span<const GpuVertex> vertices, std::span<const Batch> batches,
                    std::span<const Viewport> regions, GLbitfield clear) {
    // Each region draws only the quads that reach into it, from a list of indices of its own; a quad's pixels lie
    // within a pixel of its corners.
    struct Box {
        int x0, y0, x1, y1;
    };
    std::vector<Box> boxes(vertices.size() / 4);
    // A quad that leaves every pixel as it was is not drawn at all.
    std::vector<bool> drawsNothing(boxes.size());
    for (std::size_t quad = 0, batch = 0, end = 0; quad < boxes.size(); ++quad) {
        while (quad >= end) end += std::size_t(batches[batch++].quads);
        drawsNothing[quad] = DrawsNothing(batches[batch - 1], &vertices[quad * 4]);
    }
    for (std::size_t quad = 0; quad < boxes.size(); ++quad) {
        float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
        for (const GpuVertex& corner : vertices.subspan(quad * 4, 4)) {
            left = std::min(left, corner.x), right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
        }
        const auto pixel = [](float share, int start, int length) {
            return float(start) + (share + 1) * 0.5f * float(length);
        };
        boxes[quad] = {int(std::floor(pixel(left, viewport.x, viewport.width))) - 1,
                       int(std::floor(pixel(bottom, viewport.y, viewport.height))) - 1,
                       int(std::ceil(pixel(right, viewport.x, viewport.width))) + 1,
                       int(std::ceil(pixel(top, viewport.y, viewport.height))) + 1};
    }
    struct Part {
        std::size_t batch;
        std::size_t offset, count; // In indices.
    };
    std::vector<GLuint> indices;
    std::vector<std::vector<Part>> parts(regions.size());
    for (std::size_t index = 0; index < regions.size(); ++index) {
        const Viewport& region = regions[index];
        GLuint quad = 0;
        for (std::size_t batch = 0; batch < batches.size(); ++batch) {
            const std::size_t start = indices.size();
            for (const GLuint end = quad + GLuint(batches[batch].quads); quad < end; ++quad) {
                const Box& box = boxes[quad];
                if (box.x1 <= region.x || box.x0 >= region.x + region.width || box.y1 <= region.y ||
                    box.y0 >= region.y + region.height || drawsNothing[quad])
                    continue;
                const GLuint corner = quad * 4;
                indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
            }
            if (indices.size() > start) parts[index].push_back({batch, start, indices.size() - start});
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_partIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STREAM_DRAW);
    for (std::size_t index = 0; index < regions.size(); ++index) {
        const Viewport& region = regions[index];
        glScissor(region.x, region.y, region.width, region.height);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClear(clear);
        for (const Part& part : parts[index]) {
            UseBatch(batches[part.batch]);
            glDrawElements(GL_TRIANGLES, GLsizei(part.count), GL_UNSIGNED_INT,
                           ByteOffset(part.offset * sizeof(GLuint)));
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_quadIndices);
}

void Gpu::DrawBatches(std::span<const Batch> batches) {
    GLuint first = 0;
    for (const Batch& batch : batches) {
        UseBatch(batch);
        glDrawRangeElements(GL_TRIANGLES, first * 4, (first + batch.quads) * 4 - 1, batch.quads * 6, GL_UNSIGNED_INT,
                            ByteOffset(first * 6 * sizeof(GLuint)));
        first += batch.quads;
    }
}

void Gpu::Show() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_targetSize.width, m_targetSize.height, 0, 0, m_targetSize.width, m_targetSize.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_target);
}

Bitmap Gpu::Read(Viewport viewport) {
    Bitmap picture(viewport.width, viewport.height);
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
