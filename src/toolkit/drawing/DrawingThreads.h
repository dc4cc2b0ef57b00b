#pragma once

#include "toolkit/drawing/KeptPixels.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThreadPool;

namespace wdx {

// Threads that draw pictures into images beside the window's own thread, so
// that the pictures a window is about to show are drawn at once rather than
// one after another in its paint. Only images are drawn there: a pixmap
// belongs to the window's thread. While one of these lives, pictures may be
// drawn ahead on its threads; it waits for every drawing it began before it
// goes, so it must go before the application object, which the drawings'
// fonts need.
class DrawingThreads {
public:
    DrawingThreads();
    ~DrawingThreads();
    DrawingThreads(const DrawingThreads&) = delete;
    DrawingThreads& operator=(const DrawingThreads&) = delete;

    // Whether drawing threads are running now.
    static bool running();

    // Has every thread of the program allocate from the one heap of the
    // window's thread; it must come before the first thread starts.
    static void shareOneHeap();

private:
    std::unique_ptr<QThreadPool> m_pool;
};

// An image being drawn on a drawing thread. Whoever needs it first draws it,
// the window's thread included when no drawing thread has begun it yet; a
// drawing under way is waited for, never begun twice.
class ImageDrawing {
public:
    explicit ImageDrawing(std::function<KeptPixels()> draw) : m_draw(std::move(draw)) {}

    // Starts the drawing on a drawing thread, which must be running; the
    // drawing keeps itself alive until that thread is done with it.
    static std::shared_ptr<ImageDrawing> begin(std::function<KeptPixels()> draw);

    // The drawn pixels, drawn here if no drawing thread has begun them; once
    // taken, they are gone from here.
    KeptPixels take();

private:
    void draw();

    std::function<KeptPixels()> m_draw;
    std::once_flag m_drawn;
    std::optional<KeptPixels> m_pixels;
};

} // namespace wdx
