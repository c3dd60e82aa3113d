#pragma once
// The line and column separators of every report text.
#include <string>

// Blank, carriage return, line feed, blank: every line after the first starts with a blank.
inline const std::string CrLf = " \r\n ";
inline const std::string Tab = "\t";
