#include "toolkit/drawing/DrawingThreads.h"

#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <atomic>

namespace wdx {
namespace {

// The pool of the drawing threads that live now, or none.
QThreadPool* livePool = nullptr;
// Every drawing thread loads fonts of its own, so two share the pictures, and
// the window's thread draws beside them whatever neither has begun.
constexpr int kMostThreads = 2;
// A drawing thread with nothing left to draw ends this long after, and with
// it goes what it keeps for itself: its fonts, their glyphs and its paint
// buffers. A later drawing starts a thread afresh. Qt's paint engine hands the
// rows of a large fill to threads of Qt's shared pool, which would wait half a
// minute for more; they end as soon.
constexpr int kIdleThreadEndsMs = 250;
// The drawings begun and not yet done.
std::atomic<int> drawingsUnderWay = 0;

// The heap keeps what the drawings freed for later; once none has anything
// left to draw and the threads have ended, the pages they freed go back to the
// system, as a picture cache freed at a zoom does. The window's thread does it,
// after the threads' end, which the pool tells no one of.
void drawingDone(QThreadPool& pool) {
    if (--drawingsUnderWay != 0)
        return;
    QMetaObject::invokeMethod(
        &pool, [&pool] { QTimer::singleShot(2 * kIdleThreadEndsMs, &pool, [] { malloc_trim(0); }); },
        Qt::QueuedConnection);
}

} // namespace

DrawingThreads::DrawingThreads() : m_pool(std::make_unique<QThreadPool>()) {
    m_pool->setMaxThreadCount(std::min(m_pool->maxThreadCount(), kMostThreads));
    m_pool->setExpiryTimeout(kIdleThreadEndsMs);
    QThreadPool::globalInstance()->setExpiryTimeout(kIdleThreadEndsMs);
    livePool = m_pool.get();
}

DrawingThreads::~DrawingThreads() {
    livePool = nullptr;
    m_pool->waitForDone();
}

bool DrawingThreads::running() { return livePool != nullptr; }

// The C library gives each thread that allocates a heap of its own, and keeps
// it when the thread ends: a drawing thread's, and those of the threads Qt
// hands the rows of a large fill to, would each stay behind with the holes its
// drawings left, a few hundred kilobytes in all that no trim gives back. In
// one heap what one drawing freed serves the next, and the trim after the
// last gives back what is left.
void DrawingThreads::shareOneHeap() { mallopt(M_ARENA_MAX, 1); }

std::shared_ptr<ImageDrawing> ImageDrawing::begin(std::function<KeptPixels()> draw) {
    auto drawing = std::make_shared<ImageDrawing>(std::move(draw));
    ++drawingsUnderWay;
    QThreadPool& pool = *livePool;
    pool.start([drawing, &pool] {
        drawing->draw();
        drawingDone(pool);
    });
    return drawing;
}

void ImageDrawing::draw() {
    std::call_once(m_drawn, [this] { m_pixels.emplace(m_draw()); });
}

KeptPixels ImageDrawing::take() {
    draw();
    return std::move(*m_pixels);
}

} // namespace wdx
