#pragma once

#include <QObject>

namespace AddCard {
Q_NAMESPACE

// What the add-card screen does with the card typed (its fromTag).
enum class FromTag {
    // Adds it to the user's cards on the service.
    AddOnService = 0,
    // Sends nothing: the card goes back to the delegate (the related patient's form).
    ReturnToDelegate = 1,
};
Q_ENUM_NS(FromTag)

} // namespace AddCard
