#pragma once

#include <QString>

#include <stdexcept>

// An error raised inside a component; the application's error box shows its message.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromUtf8(what()); }
};
