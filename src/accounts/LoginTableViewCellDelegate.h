#pragma once

// Told when the delete button of a stored user id's row is pressed.
class LoginTableViewCellDelegate
{
public:
    virtual ~LoginTableViewCellDelegate() = default;
    virtual void clickDeleteUser(int row) = 0;
};
