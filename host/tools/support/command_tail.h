#pragma once
// The parameters of a tool exactly as its starter wrote them: the process's command line without the
// program name. The tools read this text themselves instead of the C run-time's argument vector,
// because the starters' formats end quoted folder names with a backslash ("C:\clip\"), which the
// run-time's rules would take as an escaped quote.
#include <string>

// The command line after the program name and the blanks that follow it.
std::string CommandTail(const char* commandLine);
