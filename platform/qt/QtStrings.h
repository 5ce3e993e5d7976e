#pragma once

// The library's strings hold UTF-8; Qt's hold UTF-16. These convert between the two.

#include "System.h"

#include <QString>

#include <string_view>

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString ToQString(const AnsiString& text)
{
    return ToQString(text.view());
}

inline QString ToQString(const char* text)
{
    return ToQString(std::string_view(text ? text : ""));
}

inline AnsiString FromQString(const QString& text)
{
    return AnsiString(text.toUtf8().toStdString());
}
