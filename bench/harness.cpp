#include "harness.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/files/file_system.h"
#include "shell/program.h"
#include "storage/storage_state.h"

namespace zob::bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

Bytes readHost(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A line "Vm...:   N kB" of /proc/self/status, in KiB; 0 when it is not there.
long statusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return 0;
}

// Starts the peak of resident memory (VmHWM) again from what is resident now.
void resetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// A temporary folder mapped as drive B:, removed when the object goes.
class Workspace {
 public:
  Workspace() {
    char pattern[] = "/tmp/zob_bench_XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    auto fs = std::make_shared<platform::FileSystem>();
    fs->mapDrive(u'B', folder_);
    platform::setFileSystem(fs);
  }
  ~Workspace() {
    platform::setFileSystem(std::make_shared<platform::FileSystem>());
    std::filesystem::remove_all(folder_);
  }
  std::string host(const std::string& name) const { return folder_ + "/" + name; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

// Lays out the table's items and opens B:\t.txt as #1.
void openTable(const Case& c) {
  startFreshProgram();
  StorageState& table = storage();
  table.recordLength = c.recordLength;
  table.fileDrive = u"B";
  table.filePath = u"\\t.txt";
  table.itemCount = static_cast<int>(c.itemWidths.size()) - 1;
  int start = 1;
  for (size_t k = 0; k < c.itemWidths.size(); ++k) {
    table.itemWidth[k] = c.itemWidths[k];
    table.itemStart[k] = start;
    start += c.itemWidths[k];
  }
  platform::fileSystem().Open(u"B:\\t.txt", platform::OpenMode::kRandom, 1, c.recordLength);
}

bool runCase(const Case& c) {
  Workspace space;
  {
    Bytes data = c.makeData();
    std::ofstream(space.host("data.txt"), std::ios::binary) << data;
    std::ofstream(space.host("t.txt"), std::ios::binary) << data;
  }
  openTable(c);
  if (c.prepare) c.prepare();
  resetPeakMemory();
  const long residentBefore = statusKiB("VmRSS");
  auto start = Clock::now();
  c.run();
  double ours = secondsSince(start);
  const double peakGrowthMiB = (statusKiB("VmHWM") - residentBefore) / 1024.0;
  if (c.finish) c.finish();
  platform::fileSystem().Close();
  std::printf("%-28s ours %8.3f s", c.name.c_str(), ours);
  if (c.reference.empty()) {
    std::printf("   memory +%6.1f MiB\n", peakGrowthMiB);
    std::fflush(stdout);
    return true;
  }

  std::string command = "cd '" + space.folder() + "' && " + c.reference;
  start = Clock::now();
  int status = std::system(command.c_str());
  double reference = secondsSince(start);

  bool same = readHost(space.host("t.txt")) == readHost(space.host("ref.txt"));
  std::printf("   reference %8.3f s   ratio %5.2f   memory +%6.1f MiB", reference, ours / reference,
              peakGrowthMiB);
  if (status != 0) std::printf("   reference failed (%d)", status);
  if (c.sameOutput) std::printf("   output %s", same ? "same" : "DIFFERS");
  std::printf("\n");
  std::fflush(stdout);
  return status == 0 && (same || !c.sameOutput);
}

}  // namespace

bool runCases(const std::vector<Case>& cases, const std::string& filter) {
  bool allGood = true;
  for (const Case& c : cases)
    if (c.name.find(filter) != std::string::npos) allGood = runCase(c) && allGood;
  return allGood;
}

}  // namespace zob::bench
