#pragma once

#include <QObject>
#include <QPointer>

// A delegate pointer that is not owned. A delegate that is also a QObject is
// forgotten when it is deleted, so a screen never calls a screen that is gone.
template <typename Interface>
class WeakDelegate
{
public:
    void set(Interface *delegate)
    {
        m_delegate = delegate;
        m_object = dynamic_cast<QObject *>(delegate);
        m_isObject = m_object != nullptr;
    }

    Interface *get() const
    {
        if (m_isObject && !m_object)
            return nullptr;
        return m_delegate;
    }

private:
    Interface *m_delegate = nullptr;
    QPointer<QObject> m_object;
    bool m_isObject = false;
};

// A screen that reports to a delegate of type Interface. A screen created by
// class name is handed its delegate through this, typed, instead of through
// a dynamic property.
template <typename Interface>
class DelegateHolder
{
public:
    virtual ~DelegateHolder() = default;

    Interface *delegate() const { return m_delegate.get(); }
    // Not owned. A delegate that is also a QObject is forgotten when it is deleted.
    void setDelegate(Interface *delegate) { m_delegate.set(delegate); }

protected:
    WeakDelegate<Interface> m_delegate;
};

// Gives screen its delegate when it takes one of this type; false when it does not.
template <typename Interface>
bool setDelegateOf(QObject *screen, Interface *delegate)
{
    auto *holder = dynamic_cast<DelegateHolder<Interface> *>(screen);
    if (holder)
        holder->setDelegate(delegate);
    return holder != nullptr;
}
