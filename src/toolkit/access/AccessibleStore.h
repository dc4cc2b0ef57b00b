#pragma once

#include <cstddef>
#include <vector>

namespace wdx {

class AnnouncementAccessible;
class ControlAccessible;
struct AccessView;
struct Readable;

// The lives of the screen reader's view of each row of a window's reading
// table and of its announcement: each is made the first time it is asked
// for, owned by Qt's accessibility cache once registered, and given back to
// it when the window goes.
class AccessibleStore {
public:
    explicit AccessibleStore(const AccessView& view);
    ~AccessibleStore();
    AccessibleStore(const AccessibleStore&) = delete;
    AccessibleStore& operator=(const AccessibleStore&) = delete;

    ControlAccessible& accessibleFor(const Readable& item);
    // The row's view if a screen reader has asked for it, or none.
    ControlAccessible* madeFor(const Readable& item) const;
    AnnouncementAccessible& announcementFor(const Readable& item);

private:
    std::size_t indexOf(const Readable& item) const;

    const AccessView& m_view;
    std::vector<ControlAccessible*> m_accessibles;
    std::vector<AnnouncementAccessible*> m_announcements;
};

} // namespace wdx
