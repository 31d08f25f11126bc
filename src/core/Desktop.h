#pragma once
// The program's windows and the desktop around them: building and showing
// the main window, a message box, the browser, the end of the program.
#include <string>
#include <string_view>

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Whether the main window exists (the player may have closed it).
  virtual bool MainWindowOpen() const = 0;
  // Discards the main window (if any) and builds a fresh one with the
  // initial layout. The caller runs the new-game sequence afterwards.
  virtual void BuildMainWindow() = 0;
  // Shows the main window and lets it paint once.
  virtual void ShowMainWindow() = 0;
  // Modal message box with the application's title and one OK button.
  virtual void MessageBox(std::string_view text) = 0;

  // Opens a document or address in the desktop's browser; false when the
  // desktop reports that it cannot (it may also fail later, unseen).
  virtual bool OpenUrl(const std::string& url) = 0;
  // Ends the program at once, without any close handling.
  virtual void EndProgram() = 0;
  // Tells the player something once, in plain words (not a game message).
  virtual void Notice(std::string_view text) = 0;
};
