#pragma once

#include <QPushButton>

#include <functional>

class BaseViewController;

// The favourite button of a doctor's header. Its one action (add or remove)
// shows as its picture; a tap asks for sign-in first, then adds (100601) or
// removes (100604) the doctor through the screen's service calls and turns
// the action round when the service agrees.
class DoctorFavouriteButton : public QPushButton
{
    Q_OBJECT
public:
    enum class Action { None, Add, Remove };

    // docId is asked at tap time: the screen may learn its doctor late.
    DoctorFavouriteButton(BaseViewController *screen, std::function<QString()> docId, QWidget *parent);

    Action action() const { return m_action; }
    void setAction(Action action);
    // The action after a doctor information answer's isCollect.
    void takeIsCollect(const QString &isCollect);

    void addDoctor();
    void removeDoctor();

private:
    BaseViewController *m_screen;
    std::function<QString()> m_docId;
    Action m_action = Action::None;
};
