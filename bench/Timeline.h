#pragma once

// Reading weston's timeline, as weston-debug prints it: one JSON object a line.

#include <cstdio>
#include <string>

// The value after "key": in one line of the timeline, or an empty text.
inline std::string timelineField(const std::string& line, const std::string& key) {
    const std::string quoted = "\"" + key + "\":";
    const auto at = line.find(quoted);
    if (at == std::string::npos)
        return {};
    const auto from = line.find_first_not_of(' ', at + quoted.size());
    const auto to = line.find_last_not_of(' ', line.find_first_of(",}", from) - 1);
    return line.substr(from, to + 1 - from);
}

// The line's time stamp in milliseconds, or -1 for a line without one.
inline double timelineStampMs(const std::string& line) {
    long seconds = 0;
    long nanoseconds = 0;
    const auto at = line.find("\"T\":[");
    if (at == std::string::npos ||
        std::sscanf(line.c_str() + at, "\"T\":[%ld, %ld]", &seconds, &nanoseconds) != 2)
        return -1;
    return static_cast<double>(seconds) * 1e3 + static_cast<double>(nanoseconds) / 1e6;
}
