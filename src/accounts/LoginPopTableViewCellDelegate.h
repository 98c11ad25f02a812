#pragma once

// Told when the delete button of a remembered name is pressed.
class LoginPopTableViewCellDelegate
{
public:
    virtual ~LoginPopTableViewCellDelegate() = default;
    virtual void loginPopTableViewCellDeleteItemAt(int index) = 0;
};
