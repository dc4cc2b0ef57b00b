#pragma once

#include "storm/StormSession.h"

#include <QPointF>

#include <array>
#include <string>

namespace wdx {
class Artwork;
class Form;
class Picture;
} // namespace wdx

namespace wdx::storm {

// Watches one game through a storm of events. It keeps what the players'
// clicks should have done to the purses, the race number and the end requests,
// hooks the finish watch and the animation timer to check them as they tick,
// and after every event checks the whole table against the game's rules.
// The first broken rule is kept as a message; later ones are not recorded.
class TableWatch {
public:
    explicit TableWatch(StormSession& session);

    // Sends one click, or the press and double-click of a quick pair, as the
    // window would, and books what the click should do before it runs.
    void click(Form& form, QPointF point, bool twice);
    // Sends one close request as the window manager does, and books the end
    // of the game that one to the table asks for.
    void closeRequest(Form& form);
    // Breaks a rule that the watch cannot see for itself.
    void fail(const std::string& message);

    // Checks every rule of the table as it stands now.
    void check();

    const std::string& failure() const { return m_failure; }
    bool revealed() const { return m_session.main().Label15.visible(); }
    int racesSettled() const { return m_settled; }

private:
    struct Button {
        Picture* control;
        const Artwork* lit;
        const Artwork* dim;
        const Artwork* initial; // the look it was built with, lit or dim
        bool initiallyLit;
    };

    void book(Form& form, QPointF point);
    bool isLit(const Button& button) const;
    int enabledTimers() const;
    void checkTexts();
    void checkPurses();
    void checkButtons();
    void checkMarkerAndTimers();
    void afterFinishWatch();
    void afterAnimation();

    StormSession& m_session;
    std::array<double, 2> m_purses{200, 200};
    double m_raceNumber = 0;
    int m_endRequests = 0;
    int m_settled = 0;
    QString m_phaseBefore;
    std::array<Button, 3> m_bigButtons;
    std::vector<Button> m_smallButtons;
    std::string m_failure;
};

} // namespace wdx::storm
