#pragma once

#include <QObject>
#include <QPointer>

// A delegate pointer that is not owned. A delegate that is also a QObject is
// forgotten when it is deleted, so a screen never calls a screen that is gone.
template<typename Interface>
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
