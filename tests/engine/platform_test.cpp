// The injected services: the local clock and its text forms, the seeded generator, the system language, and
// handing over to other programs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/language.hpp"
#include "engine/platform/launch.hpp"
#include "engine/platform/random.hpp"

using namespace Lumen::Engine;
using namespace std::chrono_literals;

namespace {

// Throws on an impossible date, so a mistyped value in a test's table fails with a message instead
// of reading an empty optional.
LocalTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  auto t = LocalTime::make(y, mo, d, h, mi, s);
  if (!t) throw std::invalid_argument("no such time");
  return *t;
}

}  // namespace

TEST(Clock, TextFormsAndTicksRoundTrip) {
  struct Case {
    LocalTime time;
    const char* text;
    const char* iso;
    // Ticks are ten millionths of a second counted from the first midnight of year 1. For
    // 2000-01-01 that is 730119 days * 86400 s * 10000000 = 630822816000000000.
    long long ticks;
  };
  const Case cases[] = {
      {LocalTime(), "01/01/0001 00:00:00", "0001-01-01 00:00:00", 0},
      {at(2000, 1, 1), "01/01/2000 00:00:00", "2000-01-01 00:00:00", 630822816000000000},
      {at(2024, 2, 29, 23, 59, 59), "02/29/2024 23:59:59", "2024-02-29 23:59:59", 638448479990000000},
      {at(2026, 3, 2, 9), "03/02/2026 09:00:00", "2026-03-02 09:00:00", 639080388000000000},
      {at(9999, 12, 31, 23, 59, 59), "12/31/9999 23:59:59", "9999-12-31 23:59:59", 3155378975990000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.time.text(), c.text);
    EXPECT_EQ(c.time.isoText(), c.iso);
    EXPECT_EQ(c.time.ticks(), c.ticks);
    EXPECT_EQ(LocalTime::parse(c.text), c.time);
    EXPECT_EQ(LocalTime::parse(c.iso), c.time);
    // The tick text is a third form of the same time and must read back to an equal value, like
    // the two date texts above.
    EXPECT_EQ(LocalTime::parseTicks(c.time.ticksText()), c.time);
  }
  EXPECT_TRUE(LocalTime().isZero());
  // The fraction of a second is kept in ticks but not in the text.
  const LocalTime fine = at(2026, 3, 2, 9) + Ticks(1234567);
  // 1234567 ticks are 0.1234567 s, so the text still shows second 00. Only the tick text can
  // restore the exact value.
  EXPECT_EQ(fine.text(), "03/02/2026 09:00:00");
  EXPECT_EQ(LocalTime::parseTicks(fine.ticksText()), fine);
}

TEST(Clock, RejectsTextsThatAreNotExactlyADate) {
  // Parsing takes fixed-width fields, the matching separators and nothing around them. Dates that
  // merely look right fail too: 2025 has no February 29 and April has no 31st.
  for (const char* bad : {"", "13/01/2026 00:00:00", "02/29/2025 10:00:00", "04/31/2026 10:00:00", "1/2/2026 09:00:00",
                          "01/02/2026 24:00:00", "01/02/2026 09:60:00", "01/02/2026 09:00:60", "01/02/2026 09:00:00 ",
                          " 01/02/2026 09:00:00", "2026-03-02T09:00:00", "0000-01-01 00:00:00", "+1/02/2026 09:00:00",
                          "2026/03/02 09:00:00", "03-02-2026 09:00:00", "01/02/2026"}) {
    EXPECT_EQ(LocalTime::parse(bad), std::nullopt) << bad;
  }
  // The fifth value is the first tick of year 10000, one second after the 9999-12-31 23:59:59 of
  // the round-trip table. The last one does not even fit in 64 bits.
  for (const char* bad : {"", "-1", "12x", " 5", "3155378976000000000", "99999999999999999999"})
    EXPECT_EQ(LocalTime::parseTicks(bad), std::nullopt) << bad;
  EXPECT_EQ(LocalTime::make(2023, 2, 29), std::nullopt);
  EXPECT_EQ(LocalTime::make(2026, 0, 1), std::nullopt);
  EXPECT_EQ(LocalTime::make(10000, 1, 1), std::nullopt);
}

TEST(Clock, CalendarDaysAndArithmeticStopAtTheEnds) {
  struct Case {
    LocalTime from, to;
    // Counts the midnights between the two times, not spans of 24 hours, and is negative when `to`
    // is on an earlier day.
    long long days;
  };
  // The first pair is two minutes apart yet counts 1, and the second nearly a full day yet counts
  // 0. March 3 08:00 back to March 1 09:00 is only 47 hours but gives -2.
  const Case cases[] = {
      {at(2026, 3, 2, 23, 59), at(2026, 3, 3, 0, 1), 1},
      {at(2026, 3, 2, 0, 0), at(2026, 3, 2, 23, 59, 59), 0},
      {at(2024, 2, 28, 12), at(2024, 3, 1, 1), 2},
      {at(2023, 2, 28, 12), at(2023, 3, 1, 1), 1},
      {at(2025, 12, 31, 22), at(2026, 1, 1, 2), 1},
      {at(2026, 3, 3, 8), at(2026, 3, 1, 9), -2},
      {LocalTime(), at(2026, 3, 2), 739676},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calendarDaysBetween(c.from, c.to), c.days) << c.from.isoText() << " " << c.to.isoText();

  const LocalTime t = at(2026, 3, 2, 9, 30, 15);
  EXPECT_EQ(t.startOfDay(), at(2026, 3, 2));
  EXPECT_EQ(t + 15h, at(2026, 3, 3, 0, 30, 15));
  EXPECT_EQ(t - 10min, at(2026, 3, 2, 9, 20, 15));
  // 365 days back from March 2, 2026 is March 2, 2025, as no leap day lies between. The 366th
  // lands on March 1, and the time of day stays.
  EXPECT_EQ(t.plusDays(-366), at(2025, 3, 1, 9, 30, 15));
  // From 09:30:15 to midnight is 14 h 29 min 45 s: 50400 + 1740 + 45 = 52185 s.
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(at(2026, 3, 3) - t), 52185s);
  EXPECT_EQ(t.year(), 2026);
  EXPECT_EQ(t.month(), 3);
  EXPECT_EQ(t.day(), 2);
  EXPECT_EQ(t.hour() * 10000 + t.minute() * 100 + t.second(), 93015);

  // Arithmetic stops at year 1 and at the end of year 9999 instead of wrapping around.
  EXPECT_EQ(LocalTime() - 1s, LocalTime());
  EXPECT_EQ(LocalTime::max() + 1s, LocalTime::max());
  EXPECT_EQ(t + Ticks(INT64_MAX), LocalTime::max());
  EXPECT_EQ(t - Ticks(INT64_MAX), LocalTime());
  // INT64_MIN has no positive counterpart in 64 bits, so subtracting it cannot be done by negating
  // and adding. The result must still stop at the late end.
  EXPECT_EQ(t - Ticks(INT64_MIN), LocalTime::max());
  // This many days overflows 64 bits once turned into ticks, so the limit has to hold before the
  // multiplication.
  EXPECT_EQ(t.plusDays(INT64_MAX / 2), LocalTime::max());
  EXPECT_EQ(t.plusDays(INT64_MIN / 2), LocalTime());
}

TEST(Clock, SimulatedClockMovesBothWaysAndSystemClockIsLocal) {
  SimulatedClock sim(at(2026, 3, 2, 9));
  // Read through the base class, as users of a clock do, while the test moves the time through
  // `sim`.
  const Clock& clock = sim;
  EXPECT_EQ(clock.now(), at(2026, 3, 2, 9));
  sim.advance(25h);
  EXPECT_EQ(clock.now(), at(2026, 3, 3, 10));
  sim.advance(-48h);
  EXPECT_EQ(clock.now(), at(2026, 3, 1, 10));
  sim.set(LocalTime());
  EXPECT_TRUE(clock.now().isZero());

  const SystemClock real;
  // Taken before real.now(), so the gap below is normally zero or slightly positive.
  const time_t seconds = time(nullptr);
  tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0. Its seconds may reach 60 on a leap second, which
  // at() would refuse, hence the cap at 59.
  const LocalTime expected = at(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                std::min(local.tm_sec, 59));
  const auto gap = real.now() - expected;
  EXPECT_GE(gap, -1s);
  EXPECT_LE(gap, 2s);
}

TEST(Random, SameSeedSameDrawsAndEveryDrawInRange) {
  // Puts ranges, units and a shuffle from one new generator into a single list, so one comparison
  // covers all three kinds of draw and their order.
  auto draws = [](std::uint64_t seed) {
    Random r(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) out.push_back(static_cast<double>(r.range(-5, 1000)));
    for (int i = 0; i < 50; ++i) out.push_back(r.unit());
    std::vector<int> cards(20);
    std::iota(cards.begin(), cards.end(), 0);
    r.shuffle(cards);
    out.insert(out.end(), cards.begin(), cards.end());
    return out;
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));

  struct Range {
    std::int64_t low, high;
  };
  Random r(1);
  // The upper bound is excluded, so {0, 1} can only give 0. The full 64-bit range is wider than a
  // signed difference can hold, and the last one has just two values at the very top, where an
  // addition could overflow.
  for (auto [low, high] : {Range{0, 1}, Range{-3, 2}, Range{0, 1000000007}, Range{INT64_MIN, INT64_MAX},
                           Range{INT64_MAX - 2, INT64_MAX}}) {
    for (int i = 0; i < 2000; ++i) {
      const auto v = r.range(low, high);
      ASSERT_GE(v, low);
      ASSERT_LT(v, high);
    }
  }
  // An empty or reversed range gives its low end rather than failing.
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, -5), 5);

  // Each value of a small range turns up about equally often, and unit() stays below 1.
  std::map<std::int64_t, int> counts;
  double sum = 0;
  for (int i = 0; i < 30000; ++i) {
    ++counts[r.range(10, 13)];
    const float u = r.unit();
    ASSERT_GE(u, 0.0f);
    // unit() returns a float, and a double just below 1 would round up to exactly 1.0f.
    ASSERT_LT(u, 1.0f);
    sum += u;
  }
  EXPECT_EQ(counts.size(), 3u);
  // 30000 draws over 10, 11 and 12 make 10000 each, with a standard deviation of about 82. The
  // margin of 500 is about six of those, and the fixed seed repeats the same draws on every run.
  for (auto [value, n] : counts) EXPECT_NEAR(n, 10000, 500) << value;
  EXPECT_NEAR(sum / 30000, 0.5, 0.01);
}

TEST(Random, PickAndShuffleUseEveryElementAndFreshSeedsDiffer) {
  Random r(99);
  std::vector<std::string> names{"a", "b", "c", "d"};
  std::map<std::string, int> picked;
  for (int i = 0; i < 400; ++i) ++picked[r.pick(names)];
  EXPECT_EQ(picked.size(), names.size());

  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  auto shuffled = deck;
  r.shuffle(shuffled);
  EXPECT_NE(shuffled, deck);
  std::sort(shuffled.begin(), shuffled.end());
  // Sorting gives the original deck back only if the shuffle neither lost nor doubled a card.
  EXPECT_EQ(shuffled, deck);

  std::vector<int> none;
  // With no element to return, pick throws, while shuffling an empty list simply does nothing.
  EXPECT_THROW(r.pick(none), NotFoundError);
  r.shuffle(none);

  EXPECT_NE(Random::freshSeed(), Random::freshSeed());
}

TEST(Language, ReadsTheFirstMeaningfulVariableAndNormalisesIt) {
  using Env = std::map<std::string, std::string>;
  // The variables count in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Empty values, C and
  // POSIX are passed over as saying nothing.
  struct Case {
    Env env;
    const char* expected;
  };
  // LANGUAGE may list several languages: "eo:vi:fr" gives vi, the first one supported. If none is,
  // the answer is en and LANG is not consulted, as "eo" with fr_FR shows. Chinese is split by
  // script: TW, HK, MO or Hant mean traditional, anything else simplified. The region must match
  // whole, so zh_TWX is simplified.
  const Case cases[] = {
      {{}, "en"},
      {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "de"},
      {{{"LANGUAGE", "ru"}, {"LC_ALL", "fr_FR.UTF-8"}}, "ru"},
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es"},
      {{{"LC_ALL", "C"}, {"LANG", "pt_BR.UTF-8"}}, "pt"},
      {{{"LANGUAGE", "POSIX"}, {"LC_ALL", "C.UTF-8"}, {"LANG", "tr_TR.UTF-8"}}, "tr"},
      {{{"LANGUAGE", "eo:vi:fr"}, {"LANG", "en_US"}}, "vi"},
      {{{"LANGUAGE", "eo"}, {"LANG", "fr_FR"}}, "en"},
      {{{"LANG", "ja_JP.UTF-8"}}, "en"},
      {{{"LANG", "id_ID.UTF-8"}}, "id"},
      {{{"LANG", "in_ID"}}, "id"},
      {{{"LANG", "th_TH"}}, "th"},
      {{{"LANG", "de_AT@euro"}}, "de"},
      {{{"LANG", "EN_gb"}}, "en"},
      {{{"LANG", "zh_CN.UTF-8"}}, "zh-Hans"},
      {{{"LANG", "zh_SG"}}, "zh-Hans"},
      {{{"LANG", "zh"}}, "zh-Hans"},
      {{{"LANG", "zh-Hans"}}, "zh-Hans"},
      {{{"LANG", "zh_TW.UTF-8"}}, "zh-Hant"},
      {{{"LANG", "zh_HK"}}, "zh-Hant"},
      {{{"LANG", "zh_MO.Big5"}}, "zh-Hant"},
      {{{"LANGUAGE", "zh-Hant"}}, "zh-Hant"},
      {{{"LANGUAGE", "zh_Hant_TW:en"}}, "zh-Hant"},
      {{{"LANG", "zh_TWX"}}, "zh-Hans"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
    // The lookup stands in for getenv, null for an unset name included, so the machine's own
    // settings do not matter. The returned pointer stays valid because the table outlives the
    // call.
    EXPECT_EQ(systemLanguage([&](const char* name) -> const char* {
                auto it = c.env.find(name);
                return it == c.env.end() ? nullptr : it->second.c_str();
              }),
              c.expected)
        << shown;
  }
}

namespace {

// Puts a folder of stand-in programs first on PATH (or alone on it) for the length of a test.
class FakePrograms {
 public:
  explicit FakePrograms(bool alone) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/lumen-launch-XXXXXX";
    dir_ = mkdtemp(name);
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* p = std::getenv("PATH")) oldPath_ = p;
    setenv("PATH", alone ? dir_.c_str() : (dir_.string() + ":" + oldPath_).c_str(), 1);
  }
  ~FakePrograms() {
    setenv("PATH", oldPath_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  // A program that writes its argument count and arguments, one a line, to `out`.
  void recorder(const std::string& program, const std::filesystem::path& out) {
    const auto path = dir_ / program;
    // The script writes to a temporary name and then renames it, so whoever waits for `out` never
    // reads it half written. It finds mv through PATH, so it needs the folder placed in front of
    // the old PATH, not alone on it.
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << ".tmp'\nmv '"
                        << out.string() << ".tmp' '" << out.string() << "'\n";
    // The stream above closed at the end of its statement. A script still open for writing could
    // fail to start.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::string oldPath_;
};

// The opened program runs on its own, so its output is polled for, up to 500 * 10 ms = 5 s. If it
// never comes, the result is empty and the caller's comparison fails instead of hanging.
std::string waitForFile(const std::filesystem::path& file) {
  for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) std::this_thread::sleep_for(10ms);
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(Launch, WebPagesOnlyOverHttpAndAsOneArgument) {
  // Refused are other schemes, addresses without a host, spaces or line breaks, and texts that an
  // opener could take for an option or a command.
  for (const char* bad :
       {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "mailto:a@b.c", "http://",
        "https:///etc/passwd", "http://a b", "https://example.com/\nx", "-http://x", "xdg-open http://x"}) {
    const int before = Log::errorCount();
    EXPECT_FALSE(openWebPage(bad)) << bad;
    EXPECT_EQ(Log::errorCount(), before + 1) << bad;
  }

  FakePrograms fake(false);
  const auto out = fake.dir() / "args.txt";
  fake.recorder("xdg-open", out);
  // Through a shell, the command substitution would make the file.
  const auto gone = (fake.dir() / "gone").string();
  // The upper-case scheme must be accepted. ${IFS} takes the place of a space, which would get the
  // address refused before any program ran.
  const std::string url = "HTTPS://example.com/p?q=$(touch${IFS}" + gone + ");echo&x='1'|`id`";
  ASSERT_TRUE(openWebPage(url));
  EXPECT_EQ(waitForFile(out), "1\n" + url + "\n");
  // Means something only after the wait above, once the opener has run.
  EXPECT_FALSE(std::filesystem::exists(gone));
}

TEST(Launch, MissingOpenerIsReported) {
  FakePrograms fake(true);  // nothing on PATH: no xdg-open anywhere
  const int before = Log::errorCount();
  // The address itself is acceptable, so the failure can only come from the missing program, and
  // the caller learns of it from the return value.
  EXPECT_FALSE(openWebPage("https://example.com/"));
  EXPECT_EQ(Log::errorCount(), before + 1);
}

TEST(Launch, RelaunchRunsThisExecutableWithTheGivenArguments) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  // relaunch replaces the running process, so it is called in a child, and the parent reads what
  // the new program prints.
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    // The first argument names no real program, so relaunch has to find the executable by other
    // means. Listing tests instead of running them keeps this test from starting itself again.
    relaunch({"renamed-argv0", "--gtest_list_tests", "--gtest_filter=Launch.Relaunch*"});
    // Reached only if relaunch returns. _exit skips the exit handlers copied from the parent, and
    // 99 shows up in the status check below.
    _exit(99);
  }
  // While the parent holds a write end of its own, read would never report the end of the output.
  close(out[1]);
  std::string listed;
  char buffer[512];
  // Drained before waitpid, since a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) listed.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(listed.find("RelaunchRunsThisExecutableWithTheGivenArguments"), std::string::npos) << listed;
  // The other launch test is missing from the list only if the filter argument arrived too.
  EXPECT_EQ(listed.find("WebPagesOnlyOverHttp"), std::string::npos) << listed;
}
