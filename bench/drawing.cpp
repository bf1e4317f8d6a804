// Drawing speed of the graphics library, each subject beside a memcpy of one 640x350 page measured in
// the same run: the column xPageCopy gives its time in page copies.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench_scene.h"
#include "machine/graph.h"
#include "page_copy.h"

namespace {

// The working mode, fresh, for the life of one benchmark.
class Screen {
 public:
  Screen() {
    std::int16_t driver = Graph::VGA;
    std::int16_t mode = Graph::VGAMed;
    Graph::InitGraph(driver, mode, "");
  }
  ~Screen() { Graph::CloseGraph(); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
};

void Bars(benchmark::State& state) {
  const Screen screen;
  for (auto _ : state) {
    for (std::int16_t band = 0; band < 8; ++band) {
      Graph::SetFillStyle(Graph::SolidFill, static_cast<std::uint16_t>(band + 1));
      Graph::Bar(0, static_cast<std::int16_t>(band * 44), 639, static_cast<std::int16_t>(band * 44 + 43));
    }
  }
}

// Sixty-four lines of every slope across the screen.
void Lines(benchmark::State& state, std::int16_t writeMode, std::uint16_t thickness) {
  const Screen screen;
  Graph::SetWriteMode(writeMode);
  Graph::SetLineStyle(Graph::SolidLn, 0, thickness);
  Graph::SetColor(9);
  for (auto _ : state) {
    for (std::int16_t i = 0; i < 32; ++i) {
      Graph::Line(static_cast<std::int16_t>(i * 20), 0, static_cast<std::int16_t>(639 - i * 20), 349);
      Graph::Line(0, static_cast<std::int16_t>(i * 11), 639, static_cast<std::int16_t>(349 - i * 11));
    }
  }
}

void LinesCopy(benchmark::State& state) {
  Lines(state, Graph::CopyPut, Graph::NormWidth);
}
void LinesXor(benchmark::State& state) {
  Lines(state, Graph::XORPut, Graph::NormWidth);
}
void LinesThick(benchmark::State& state) {
  Lines(state, Graph::CopyPut, Graph::ThickWidth);
}

void FilledPolygons(benchmark::State& state) {
  const Screen screen;
  const std::array<Graph::PointType, 3> triangle{{{10, 150}, {60, 105}, {110, 150}}};
  const std::array<Graph::PointType, 6> sail{
      {{220, 250}, {320, 230}, {420, 250}, {400, 270}, {320, 262}, {240, 270}}};
  const std::array<Graph::PointType, 4> offScreen{{{-426, -70}, {900, 40}, {700, 500}, {-300, 400}}};
  Graph::SetColor(8);
  Graph::SetFillStyle(Graph::SolidFill, 7);
  for (auto _ : state) {
    Graph::FillPoly(triangle);
    Graph::FillPoly(sail);
    Graph::FillPoly(offScreen);
  }
}

void Ellipses(benchmark::State& state) {
  const Screen screen;
  Graph::SetColor(14);
  Graph::SetFillStyle(Graph::SolidFill, 14);
  for (auto _ : state) {
    Graph::FillEllipse(100, 60, 9, 7);
    Graph::FillEllipse(560, 300, 5, 4);
    Graph::FillEllipse(320, 175, 150, 110);
    Graph::Circle(320, 175, 100);
  }
}

// A full page of text: sixteen lines of 58 characters.
void TextSmall(benchmark::State& state) {
  const Screen screen;
  const std::string line(58, 'W');
  Graph::SetColor(0);
  for (auto _ : state) {
    for (std::int16_t row = 0; row < 16; ++row)
      Graph::OutTextXY(87, static_cast<std::int16_t>(40 + row * 17), line);
  }
}

// A title on its strap: 39 characters at size 2, centred.
void TextLarge(benchmark::State& state) {
  const Screen screen;
  const std::string title(39, 'W');
  Graph::SetTextStyle(Graph::DefaultFont, Graph::HorizDir, 2);
  Graph::SetTextJustify(Graph::CenterText, Graph::TopText);
  Graph::SetColor(2);
  for (auto _ : state)
    Graph::OutTextXY(319, 8, title);
}

void Scene(benchmark::State& state) {
  const Screen screen;
  int frame = 0;
  for (auto _ : state)
    BenchScene::Draw(frame++);
}

using PageCopyFloor::PageCopy;
BENCHMARK(PageCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bars)->Unit(benchmark::kMicrosecond);
BENCHMARK(LinesCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(LinesXor)->Unit(benchmark::kMicrosecond);
BENCHMARK(LinesThick)->Unit(benchmark::kMicrosecond);
BENCHMARK(FilledPolygons)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ellipses)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextSmall)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(Scene)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return PageCopyFloor::RunBenchmarks(argc, argv);
}
