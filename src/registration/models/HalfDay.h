#pragma once

#include <QString>

// The names of the half-day codes a schedule or visit carries (ampm).
class HalfDay
{
public:
    // "上午", "下午", "白天", "晚上", "昼夜" for 1 .. 5; empty for any other code.
    static QString name(int code);
};
