#pragma once

#include <QString>

// Every letter the program's Russian and Kazakh texts may use.
inline QString russianLetters()
{
    return QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
}
inline QString kazakhLetters()
{
    return QStringLiteral("ӘәҒғҚқҢңӨөҰұҮүҺһІі");
}
