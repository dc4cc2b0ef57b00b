#pragma once

#include <QtGlobal>

namespace wdx {

// The device pixel ratio a window draws its pictures at: its screen's ratio
// times its zoom. Each window holds one claim; when a claim moves to another
// ratio, the pictures drawn at ratios that no window claims any more are
// freed, so stepping through the zooms keeps only the sizes in use.
class RatioClaim {
public:
    RatioClaim() = default;
    ~RatioClaim();
    RatioClaim(const RatioClaim&) = delete;
    RatioClaim& operator=(const RatioClaim&) = delete;

    void set(qreal ratio);

private:
    void release();

    qreal m_ratio = 0;
};

} // namespace wdx
