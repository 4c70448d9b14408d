// SPDX-License-Identifier: GPL-3.0-or-later
// A golden replay that differs is told by its first differing record, field by field, with
// its cards by name.
#include "tests/replay/record_diff/record_diff.h"

#include <gtest/gtest.h>

#include <string>

namespace flopwright::replay {
namespace {

constexpr std::string_view kRecord =
    R"({"step":3,"action":"stay","chips":[1200,1198],"hole":[[50,11,0,3]],"board":[8,37,4,25,2],)"
    R"("labels":{"theresult":"Geek wins","betsize":"17"},"messages":["a, \"b\" {c}"],)"
    R"("draws":[["card",15,280,22],["clear","Robot"]]})";

TEST(RecordDiff, TellsTheFirstRecordThatDiffersFieldByFieldWithItsCardsByName) {
  std::string changed(kRecord);
  changed.replace(changed.find("[50,11"), 6, "[49,11");
  changed.replace(changed.find("Geek wins"), 9, "");
  changed.replace(changed.find("15,280,22"), 9, "15,280,23");
  const std::string golden = std::string(kRecord) + "\n" + std::string(kRecord) + "\n";
  const std::string now = std::string(kRecord) + "\n" + changed + "\n";
  const std::string told = DescribeDifference(golden, now);
  EXPECT_NE(told.find("record 2"), std::string::npos) << told;
  EXPECT_NE(told.find("action \"stay\""), std::string::npos) << told;
  EXPECT_NE(told.find("hole: [[50=K\u2660,11=K\u2663,0=2\u2663,3=5\u2663]] -> [[49=Q\u2660,"),
            std::string::npos)
      << told;
  EXPECT_NE(told.find("labels.theresult: \"Geek wins\" -> \"\""), std::string::npos) << told;
  // In the drawing only the picture is a card: not the places.
  EXPECT_NE(told.find("[\"card\",15,280,22=J\u2666]"), std::string::npos) << told;
  // What is equal is not told: the board, the pot label, the messages with their commas.
  for (const char* same : {"board", "betsize", "messages", "chips"})
    EXPECT_EQ(told.find(same), std::string::npos) << same << " in\n" << told;
}

TEST(RecordDiff, EqualFilesTellNothingAndAShorterOneSaysWhichEnds) {
  const std::string one = std::string(kRecord) + "\n";
  EXPECT_EQ(DescribeDifference(one, one), "");
  EXPECT_NE(DescribeDifference(one, one + one).find("the golden file ends here"),
            std::string::npos);
  EXPECT_NE(DescribeDifference(one + one, one).find("the records end here"), std::string::npos);
}

TEST(RecordDiff, MembersKeepStringsWithBracketsAndEscapesWhole) {
  const auto members = Members(kRecord);
  ASSERT_EQ(members.size(), 8u);
  EXPECT_EQ(members[6].first, "messages");
  EXPECT_EQ(members[6].second, R"(["a, \"b\" {c}"])");
  EXPECT_EQ(members[5].second, R"({"theresult":"Geek wins","betsize":"17"})");
}

}  // namespace
}  // namespace flopwright::replay
