#pragma once
// A recording stand-in for the screen: remembers what the rules set on each
// control, logs surface copies and message boxes, and counts clock changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "core/BoardGeometry.h"
#include "core/Game.h"
#include "core/Screen.h"

struct FakeControl {
  std::string text;
  Rgb textColour = colours::kLabelText;
  Rgb backColour = colours::kLabelBack;
  bool visible = true;
  bool enabled = true;
  int left = 0, top = 0;
  std::string toolTip;
  std::string picture;
  std::string accessibleName;
};

struct FakeCopy {
  Surface from;
  int sx, sy, w, h;
  Surface to;
  int dx, dy;
};

class FakeScreen : public Screen {
 public:
  std::map<std::pair<MainControl, int>, FakeControl> main;
  std::map<std::pair<FrontControl, int>, FakeControl> front;
  std::vector<FakeCopy> copies;
  std::vector<std::string> messages;
  std::vector<std::string> notices;
  std::vector<std::string> urls;
  std::map<Clock, int> periods;
  std::map<Clock, bool> enabled;
  std::map<Surface, Rgb> fills;
  std::map<Surface, std::string> loaded;
  bool mainOpen = true;
  bool frontOpen = false;
  int frontOpenings = 0;
  int mainBuilds = 0;
  bool ended = false;
  Backdrop backdrop = Backdrop::TitlePicture;
  bool picturesLoad = true;  // SetPictureFile/LoadPicture succeed
  // Runs inside MessageBox, as if the player waited before pressing OK.
  std::function<void(const std::string&)> onMessage;

  FakeControl& M(MainControl c, int i = 0) { return main[{c, i}]; }
  FakeControl& F(FrontControl c, int i = 0) { return front[{c, i}]; }
  bool HasElement(MainControl c, int i) const { return main.count({c, i}) > 0; }
  bool HasElement(FrontControl c, int i) const { return front.count({c, i}) > 0; }

  void SetText(MainControl c, int i, std::string_view t) override { M(c, i).text = std::string(t); }
  std::string Text(MainControl c, int i) const override {
    auto it = main.find({c, i});
    return it == main.end() ? std::string() : it->second.text;
  }
  void SetTextColour(MainControl c, int i, Rgb col) override { M(c, i).textColour = col; }
  Rgb TextColour(MainControl c, int i) const override {
    auto it = main.find({c, i});
    return it == main.end() ? colours::kLabelText : it->second.textColour;
  }
  void SetVisible(MainControl c, int i, bool v) override { M(c, i).visible = v; }
  bool Visible(MainControl c, int i) const override {
    auto it = main.find({c, i});
    return it != main.end() && it->second.visible;
  }
  void Move(MainControl c, int i, int l, int t) override {
    M(c, i).left = l;
    M(c, i).top = t;
  }
  void SetEnabled(MainControl c, bool e) override { M(c).enabled = e; }
  void SetToolTip(MainControl c, int i, std::string_view t) override { M(c, i).toolTip = std::string(t); }
  bool SetPictureFile(MainControl c, int i, const std::string& path) override {
    M(c, i).picture = path;
    ++pictureLoads;
    return picturesLoad;
  }
  void CreateElement(MainControl c, int i) override {
    FakeControl e;
    e.visible = false;
    main[{c, i}] = e;
  }
  void DestroyElement(MainControl c, int i) override { main.erase({c, i}); }
  // The two state buttons record their picture file like any picture.
  std::optional<bool> pauseShown, soundShown;
  void ShowPauseButton(bool paused, const std::string& path) override {
    pauseShown = paused;
    SetPictureFile(MainControl::imgPause, 0, path);
  }
  void ShowSoundButton(bool on, const std::string& path) override {
    soundShown = on;
    SetPictureFile(MainControl::imgSound, 0, path);
  }

  void Fill(Surface s, Rgb col) override { fills[s] = col; }
  void Copy(Surface from, int sx, int sy, int w, int h, Surface to, int dx, int dy) override {
    copies.push_back({from, sx, sy, w, h, to, dx, dy});
  }
  // A rails tile is recorded as the copy of its place on the rails sheet.
  void DrawRailsTile(int code, Surface to, int dx, int dy) override {
    const BoardPoint tile = RailsTile(code);
    Copy(Surface::picRails, tile.x, tile.y, kJunctionSize, kJunctionSize, to, dx, dy);
  }
  bool LoadPicture(Surface s, const std::string& path) override {
    loaded[s] = path;
    return picturesLoad;
  }
  void Refresh(Surface) override {}
  int junctionsChanged = 0;
  // The commentary: whether the test lets it be heard, and what was said.
  bool announcing = false;
  std::vector<std::string> announced;
  void JunctionsChanged() override { ++junctionsChanged; }
  bool Announcing() const override { return announcing; }
  void Announce(std::string_view sentence) override { announced.emplace_back(sentence); }

  void SetClockPeriod(Clock c, int ms) override { periods[c] = ms; }
  int ClockPeriod(Clock c) const override {
    auto it = periods.find(c);
    return it == periods.end() ? 0 : it->second;
  }
  void SetClockEnabled(Clock c, bool e) override { enabled[c] = e; }

  bool MainWindowOpen() const override { return mainOpen; }
  void BuildMainWindow() override {
    main.clear();
    mainOpen = true;
    ++mainBuilds;
  }
  void ShowMainWindow() override {}
  void MessageBox(std::string_view text) override {
    messages.emplace_back(text);
    if (onMessage) onMessage(messages.back());
  }

  bool FrontScreenOpen() const override { return frontOpen; }
  void CreateFrontScreen() override {
    front.clear();
    frontOpen = true;
    ++frontOpenings;
  }
  void ShowFrontScreen() override {}
  void CloseFrontScreen() override {
    front.clear();
    frontOpen = false;
  }
  void SetBackdrop(Backdrop b) override { backdrop = b; }
  void SetText(FrontControl c, int i, std::string_view t) override { F(c, i).text = std::string(t); }
  std::string Text(FrontControl c, int i) const override {
    auto it = front.find({c, i});
    return it == front.end() ? std::string() : it->second.text;
  }
  void SetBackColour(FrontControl c, int i, Rgb col) override { F(c, i).backColour = col; }
  void SetVisible(FrontControl c, int i, bool v) override { F(c, i).visible = v; }
  bool Visible(FrontControl c, int i) const override {
    auto it = front.find({c, i});
    return it != front.end() && it->second.visible;
  }
  void Move(FrontControl c, int i, int l, int t) override {
    F(c, i).left = l;
    F(c, i).top = t;
  }
  void CreateElement(FrontControl c, int i) override {
    FakeControl e;
    e.visible = false;
    front[{c, i}] = e;
  }
  void FocusFirst() override { focused.reset(); }
  // The control given the focus by name; empty after FocusFirst.
  std::optional<FrontControl> focused;
  void Focus(FrontControl c) override { focused = c; }
  void SetAccessibleName(FrontControl c, int i, std::string_view name) override {
    F(c, i).accessibleName = std::string(name);
  }
  bool opensUrls = true;  // whether the desktop can open an address
  bool OpenUrl(const std::string& url) override {
    urls.push_back(url);
    return opensUrls;
  }
  void EndProgram() override { ended = true; }
  void Notice(std::string_view text) override { notices.emplace_back(text); }

  int pictureLoads = 0;
};

// Records every effect the rules ask for, in order.
class FakeSound : public SoundSink {
 public:
  std::vector<std::string> played;
  void PlaySoundEffect(std::string_view name) override { played.emplace_back(name); }
  int Count(std::string_view name) const {
    int n = 0;
    for (auto& p : played) n += (p == name);
    return n;
  }
};

// Joins a fake game to the layers above the one under test, as the program
// does: a test program that links the game flow defines it with ConnectFlow
// (ConnectFlow.cpp), one that tests a lower layer on its own with nothing
// (ConnectNothing.cpp), so no money announcement reaches code it lacks.
void ConnectTestGame(Game& g);

// A game wired to the fakes, with a fixed date and a fresh, empty program
// folder of its own (removed again afterwards).
struct FakeGame {
  FakeScreen screen;
  FakeSound sound;
  Game game;
  FakeGame() {
    ConnectTestGame(game);
    game.screen = &screen;
    game.sound = &sound;
    game.programFolder = folder_.str();
    game.today = [] { return Date{25, 2, 2007}; };
    game.secondsSinceMidnight = [] { return 4242u; };
  }
  FakeGame(const FakeGame&) = delete;
  FakeGame& operator=(const FakeGame&) = delete;
  GameState& state() { return game.state; }

  // The folder made for the game: its program folder, unless a test points
  // the game elsewhere.
  const std::filesystem::path& folder() const { return folder_.path(); }
  // A file in the program folder ("dat/score.dat"), written whole (its
  // folders made) or read whole.
  void Write(const std::string& relative, const std::string& bytes) const { WriteFile(folder() / relative, bytes); }
  std::string Read(const std::string& relative) const { return ReadFile(folder() / relative); }

 private:
  TempFolder folder_;
};

// A rules test on a fake game: `g` to pass to the routines, `s` its state,
// `ui` the recording screen, `sound` the recorded effects.
struct RulesTest : ::testing::Test {
  FakeGame fake;
  Game& g = fake.game;
  GameState& s = fake.state();
  FakeScreen& ui = fake.screen;
  FakeSound& sound = fake.sound;
};
