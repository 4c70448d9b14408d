// SPDX-License-Identifier: GPL-3.0-or-later
// replay-record-diff GOLDEN NOW: the first record that differs and its fields; status 1 when
// the files differ, 2 when one cannot be read.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/replay/record_diff/record_diff.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: replay-record-diff GOLDEN NOW\n";
    return 2;
  }
  std::string texts[2];
  for (int i = 0; i < 2; ++i) {
    std::ifstream in(argv[i + 1], std::ios::binary);
    if (!in) {
      std::cerr << "replay-record-diff: cannot read " << argv[i + 1] << '\n';
      return 2;
    }
    std::ostringstream all;
    all << in.rdbuf();
    texts[i] = all.str();
  }
  const std::string report = flopwright::replay::DescribeDifference(texts[0], texts[1]);
  std::cout << report;
  return report.empty() ? 0 : 1;
}
