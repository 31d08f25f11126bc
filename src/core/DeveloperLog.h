#pragma once
// One line for the developer at each fallback the game takes (a missing
// picture or wave file, no sound device, a damaged data file, a folder that
// cannot be written): which file, and why. The rules and the sound layer
// have no Qt, so they write here; the program points this at its Qt
// logging categories ("tollivar.*"), which keep quiet unless asked.
// Without a sink nothing is written.
#include <string_view>

enum class LogTopic { Pictures, Sound, DataFiles, Platform };

struct LogSink {
  // Whether lines on a topic are wanted (a caller may skip building one).
  bool (*wanted)(LogTopic topic) = nullptr;
  void (*write)(LogTopic topic, std::string_view line) = nullptr;
};

void SetLogSink(LogSink sink);
bool LogWanted(LogTopic topic);
void Log(LogTopic topic, std::string_view line);
