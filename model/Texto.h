// Text in the Windows encoding that the report and events files keep: Windows-1252, CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 to Windows-1252; a character that the code page lacks becomes '?'.
std::string Utf8ACp1252(std::string_view utf8);
// Windows-1252 to UTF-8 (bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to U+0081.. as Windows does).
std::string Cp1252AUtf8(std::string_view cp1252);

// The bytes of lines written as Windows text: each line converted and ended by CR LF.
std::string LineasWindows(const std::vector<std::string>& lineas_utf8);
