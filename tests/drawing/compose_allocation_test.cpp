// Composing a frame allocates nothing. Every C++ allocation of this test
// program is counted; QPainter, a detached image or a number text read into
// a heap string would all show up here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "drawing/compose.h"
#include "support/fake_host.h"

namespace {
long long allocations = 0;
}

// Every form of new and delete goes through malloc and free, so that the
// library's own nothrow and array forms pair with ours (the sanitizers check).
namespace {
void* Allocate(std::size_t size) {
    ++allocations;
    return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

using namespace ziglet;

TEST(ComposeAllocation, AFrameAllocatesNothing) {
    FakeHost host;
    Machine m(host);
    PictureRow& turtle = m.stage.pictures[0];
    turtle.file = QStringLiteral("turtle.bmp");
    // Positions as moves leave them: number texts longer than a short string.
    turtle.x = QStringLiteral("458.710678118655");
    turtle.y = QStringLiteral("-11.2928932188135");
    m.stage.sprites.assign(1, QImage());
    for (int i = 1; i <= 10; ++i) {
        PictureRow row;
        row.file = QStringLiteral("p.bmp");
        row.x = QString::number(70.123456789 * i, 'f', 12);
        row.y = QStringLiteral("123.456789012345");
        row.width = row.height = QStringLiteral("64");
        m.stage.pictures.push_back(row);
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(qRgb(i, 0x20, 0));
        m.stage.sprites.push_back(image);
    }
    CopyBackBuffer(m.stage);
    DrawSprites(m.stage);
    const long long before = allocations;
    for (int frame = 0; frame < 5; ++frame) {
        m.stage.turtle.heading = frame * 40;
        CopyBackBuffer(m.stage);
        DrawSprites(m.stage);
    }
    EXPECT_EQ(allocations - before, 0);
}
