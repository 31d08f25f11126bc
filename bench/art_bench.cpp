// How long the sprite store takes to draw what the front screen needs at
// launch: the three sheets and the title picture. The game draws them at
// first use, so this time sits between starting the program and seeing it.
// Each runs at scale 1 and at 2 (the pictures for dense screens).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "art/Art.h"

namespace {

void BM_RailsSheet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawRailsSheet(state.range(0)));
}
BENCHMARK(BM_RailsSheet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SwitchesSheet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawSwitchesSheet(state.range(0)));
}
BENCHMARK(BM_SwitchesSheet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ControlsSheet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawControlsSheet(state.range(0)));
}
BENCHMARK(BM_ControlsSheet)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_TitlePicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawTitlePicture(state.range(0)));
}
BENCHMARK(BM_TitlePicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Everything the first screen waits for, in one go.
void BM_LaunchPictures(benchmark::State& state) {
  for (auto _ : state) {
    const int scale = static_cast<int>(state.range(0));
    benchmark::DoNotOptimize(DrawRailsSheet(scale));
    benchmark::DoNotOptimize(DrawSwitchesSheet(scale));
    benchmark::DoNotOptimize(DrawControlsSheet(scale));
    benchmark::DoNotOptimize(DrawTitlePicture(scale));
  }
}
BENCHMARK(BM_LaunchPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);  // texts need the font database
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
