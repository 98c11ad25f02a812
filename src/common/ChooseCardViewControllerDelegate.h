#pragma once

#include <QString>

// Told about a card choice. The card-type chooser reports the chosen type
// through updateCardType; the card chooser tells its opener that a card is
// now the default one through chooseCardThenGoToRegistrate, just before it
// closes. A delegate answers the one it takes part in.
class ChooseCardViewControllerDelegate
{
public:
    virtual ~ChooseCardViewControllerDelegate() = default;
    virtual void updateCardType(const QString &cardType, const QString &name, const QString &hosName,
                                const QString &hosId)
    {
        Q_UNUSED(cardType);
        Q_UNUSED(name);
        Q_UNUSED(hosName);
        Q_UNUSED(hosId);
    }
    virtual void chooseCardThenGoToRegistrate() { }
};
