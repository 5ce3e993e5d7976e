#pragma once

/// @file
/// Number conversions that follow the user's locale.

#include "System.h"

struct TFormatSettings {
    /// Taken from the user's locale when the program starts; a program or a test may change it.
    char DecimalSeparator = '.';
};

extern TFormatSettings FormatSettings;

/// The separator that the named locale uses ("" names the user's locale from the environment),
/// or '.' when the locale is unknown or its separator is not a single byte.
char LocaleDecimalSeparator(const char* localeName);

/// The text read as a decimal number: blanks (spaces) before and after it; an optional sign;
/// digits with at most one FormatSettings.DecimalSeparator and at least one digit; an optional
/// exponent of "e" or "E", an optional sign and at least one digit. Any other text, the empty text
/// and a value beyond the range of double give Default. A value too small for a normal double
/// reads as the nearest subnormal one ("1e-310"), and one too small even for that as zero.
double StrToFloatDef(const AnsiString& S, double Default);

bool IsNan(double value);
