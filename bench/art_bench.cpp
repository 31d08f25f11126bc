// How long the sprite store takes to draw what the front screen needs at
// launch: the three sheets and the title picture. The game draws them at
// first use, so this time sits between starting the program and seeing it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "art/Art.h"

namespace {

void BM_RailsSheet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawRailsSheet());
}
BENCHMARK(BM_RailsSheet)->Unit(benchmark::kMillisecond);

void BM_SwitchesSheet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawSwitchesSheet());
}
BENCHMARK(BM_SwitchesSheet)->Unit(benchmark::kMillisecond);

void BM_ControlsSheet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawControlsSheet());
}
BENCHMARK(BM_ControlsSheet)->Unit(benchmark::kMillisecond);

void BM_TitlePicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DrawTitlePicture());
}
BENCHMARK(BM_TitlePicture)->Unit(benchmark::kMillisecond);

// Everything the first screen waits for, in one go.
void BM_LaunchPictures(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawRailsSheet());
    benchmark::DoNotOptimize(DrawSwitchesSheet());
    benchmark::DoNotOptimize(DrawControlsSheet());
    benchmark::DoNotOptimize(DrawTitlePicture());
  }
}
BENCHMARK(BM_LaunchPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);  // texts need the font database
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
