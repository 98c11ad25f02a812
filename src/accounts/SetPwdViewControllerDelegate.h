#pragma once

#include "accounts/NewRegisterViewControllerDelegate.h"

// The older set-password step hands a new user to the sign-in screen the
// same way sign-up does.
using SetPwdViewControllerDelegate = NewRegisterViewControllerDelegate;
