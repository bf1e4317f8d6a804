#include "machine/drive_claims.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace DriveClaims {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ClaimPrefix = ".ridgelift-claim-";
constexpr std::string_view NewClaimSuffix = ".new";
constexpr std::string_view Heading = "ridgelift-claim 1";
constexpr std::string_view NotYet = "-";

// Who made a claim: enough to tell a run that is still going from one that has ended, even when its
// process number has since gone to another process.
struct RunIdentity {
  std::string Boot;       // the kernel's boot id
  std::string Processes;  // the namespace of process numbers
  long Process = 0;
  std::string Started;  // the process's start, in clock ticks from the boot
};

struct FileIdentity {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  bool Complete = false;
  std::uint64_t Size = 0;
  std::int64_t ChangedNanoseconds = 0;
};

struct ClaimedFile {
  std::string HostName;  // in the drive's directory
  FileIdentity Identity;
};

// This run's claims, by the drive's directory.
std::map<fs::path, std::vector<ClaimedFile>> Claims;

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

std::optional<std::string> StartOf(long process) {
  const std::string stat = FirstLine("/proc/" + std::to_string(process) + "/stat");
  // The command, field 2, is in brackets and may hold blanks; the start is field 22.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  for (int number = 3; fields >> field; ++number) {
    if (number == 22) {
      return field;
    }
  }
  return std::nullopt;
}

std::optional<RunIdentity> ThisRun() {
  std::error_code error;
  RunIdentity run;
  run.Boot = FirstLine("/proc/sys/kernel/random/boot_id");
  run.Processes = fs::read_symlink("/proc/self/ns/pid", error).string();
  run.Process = ::getpid();
  const std::optional<std::string> started = StartOf(run.Process);
  if (run.Boot.empty() || error || !started) {
    return std::nullopt;
  }
  run.Started = *started;
  return run;
}

enum class Standing { Going, Ended, Unknown };

Standing StandingOf(const RunIdentity& claimant) {
  const std::optional<RunIdentity> self = ThisRun();
  if (!self || claimant.Process <= 0) {
    return Standing::Unknown;
  }
  if (claimant.Boot != self->Boot) {
    return Standing::Ended;  // the machine has started again since
  }
  if (claimant.Processes != self->Processes) {
    return Standing::Unknown;  // a run in another container, whose processes are out of sight
  }
  if (claimant.Process == self->Process) {
    return Standing::Going;
  }
  if (const std::optional<std::string> started = StartOf(claimant.Process)) {
    return *started == claimant.Started ? Standing::Going : Standing::Ended;
  }
  const bool gone = ::kill(static_cast<pid_t>(claimant.Process), 0) != 0 && errno == ESRCH;
  return gone ? Standing::Ended : Standing::Unknown;
}

// The identity of a file as it stands, without following a link; nothing for anything else.
std::optional<FileIdentity> IdentityOf(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  FileIdentity identity;
  identity.Device = info.st_dev;
  identity.Inode = info.st_ino;
  identity.Complete = true;
  identity.Size = static_cast<std::uint64_t>(info.st_size);
  identity.ChangedNanoseconds =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  return identity;
}

// Whether the file now at the path is the one claimed: an unfinished file is known by its inode only.
bool StillTheSame(const fs::path& path, const FileIdentity& claimed) {
  const std::optional<FileIdentity> now = IdentityOf(path);
  if (!now || now->Device != claimed.Device || now->Inode != claimed.Inode) {
    return false;
  }
  return !claimed.Complete ||
         (now->Size == claimed.Size && now->ChangedNanoseconds == claimed.ChangedNanoseconds);
}

fs::path ClaimPath(const fs::path& directory) {
  return directory / (std::string(ClaimPrefix) + std::to_string(::getpid()));
}

// Writes the claim of a directory afresh, or removes it when nothing there is claimed any more. The
// new claim replaces the old in one step, so that a run killed meanwhile leaves one or the other.
void WriteClaim(const fs::path& directory) {
  const fs::path claim = ClaimPath(directory);
  std::error_code error;
  const auto claimed = Claims.find(directory);
  if (claimed == Claims.end() || claimed->second.empty()) {
    Claims.erase(directory);
    fs::remove(claim, error);
    return;
  }
  const std::optional<RunIdentity> run = ThisRun();
  fs::path fresh = claim;
  fresh += NewClaimSuffix;
  {
    std::ofstream out(fresh, std::ios::trunc);
    out << Heading << '\n';
    if (run) {
      out << "run " << run->Boot << ' ' << run->Processes << ' ' << run->Process << ' ' << run->Started
          << '\n';
    }
    for (const ClaimedFile& file : claimed->second) {
      const FileIdentity& identity = file.Identity;
      out << "file " << identity.Device << ' ' << identity.Inode << ' ';
      if (identity.Complete) {
        out << identity.Size << ' ' << identity.ChangedNanoseconds;
      } else {
        out << NotYet << ' ' << NotYet;
      }
      out << ' ' << file.HostName << '\n';
    }
    if (!out.flush()) {
      out.close();
      fs::remove(fresh, error);
      return;
    }
  }
  fs::rename(fresh, claim, error);
}

// The entry of this run's claims that a DOS name stands for, with its directory.
struct Found {
  fs::path Directory;
  std::vector<ClaimedFile>::iterator File;
};

std::optional<Found> Find(std::string_view dosName) {
  const std::optional<fs::path> path = Dos::HostPath(dosName);
  if (!path) {
    return std::nullopt;
  }
  const auto claimed = Claims.find(path->parent_path());
  if (claimed == Claims.end()) {
    return std::nullopt;
  }
  const std::string name = path->filename().string();
  const auto file = std::find_if(claimed->second.begin(), claimed->second.end(),
                                 [&](const ClaimedFile& entry) { return entry.HostName == name; });
  if (file == claimed->second.end()) {
    return std::nullopt;
  }
  return Found{claimed->first, file};
}

void Forget(const Found& found) {
  Claims[found.Directory].erase(found.File);
  WriteClaim(found.Directory);
}

// A claim left in a directory, as read back.
struct LeftClaim {
  std::optional<RunIdentity> Run;
  std::vector<ClaimedFile> Files;
};

std::optional<std::uint64_t> Number(const std::string& word) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  std::istringstream(word) >> value;
  return value;
}

// Only plain names of the claim's own directory: a claim never leads anywhere else.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::optional<LeftClaim> ReadClaim(const fs::path& claim) {
  std::ifstream in(claim);
  std::string line;
  if (!std::getline(in, line) || line != Heading) {
    return std::nullopt;
  }
  LeftClaim left;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "run") {
      RunIdentity run;
      words >> run.Boot >> run.Processes >> run.Process >> run.Started;
      if (words) {
        left.Run = run;
      }
    } else if (kind == "file") {
      std::string device, inode, size, changed, name;
      words >> device >> inode >> size >> changed >> name;
      ClaimedFile file;
      file.HostName = name;
      const auto deviceNumber = Number(device), inodeNumber = Number(inode);
      if (!words || !deviceNumber || !inodeNumber || !PlainName(name)) {
        continue;
      }
      file.Identity.Device = *deviceNumber;
      file.Identity.Inode = *inodeNumber;
      if (size != NotYet) {
        const auto sizeNumber = Number(size), changedNumber = Number(changed);
        if (!sizeNumber || !changedNumber) {
          continue;
        }
        file.Identity.Complete = true;
        file.Identity.Size = *sizeNumber;
        file.Identity.ChangedNanoseconds = static_cast<std::int64_t>(*changedNumber);
      }
      left.Files.push_back(file);
    }
  }
  return left;
}

}  // namespace

std::uint16_t Create(std::string_view dosName, Dos::File& file) {
  if (const std::uint16_t error = file.CreateNew(dosName); error != Dos::NoError) {
    return error;
  }
  const std::optional<fs::path> path = Dos::HostPath(dosName);
  std::optional<FileIdentity> identity = path ? IdentityOf(*path) : std::nullopt;
  if (!identity) {
    file.Close();
    return Dos::AccessDenied;
  }
  identity->Complete = false;
  Claims[path->parent_path()].push_back({path->filename().string(), *identity});
  WriteClaim(path->parent_path());
  return Dos::NoError;
}

void Completed(std::string_view dosName) {
  const std::optional<Found> found = Find(dosName);
  if (!found) {
    return;
  }
  const std::optional<FileIdentity> now = IdentityOf(found->Directory / found->File->HostName);
  if (!now || now->Device != found->File->Identity.Device || now->Inode != found->File->Identity.Inode) {
    Forget(*found);
    return;
  }
  found->File->Identity = *now;
  WriteClaim(found->Directory);
}

bool Owned(std::string_view dosName) {
  const std::optional<Found> found = Find(dosName);
  if (!found) {
    return false;
  }
  if (!StillTheSame(found->Directory / found->File->HostName, found->File->Identity)) {
    Forget(*found);  // gone, or someone else's now
    return false;
  }
  return true;
}

std::uint16_t Erase(std::string_view dosName) {
  if (!Owned(dosName)) {
    return Dos::FileNotFound;
  }
  const Found found = *Find(dosName);
  if (::unlink((found.Directory / found.File->HostName).c_str()) != 0) {
    return Dos::AccessDenied;
  }
  Forget(found);
  return Dos::NoError;
}

void EraseAll() {
  for (const auto& [directory, files] : Claims) {
    for (const ClaimedFile& file : files) {
      const fs::path path = directory / file.HostName;
      if (StillTheSame(path, file.Identity)) {
        ::unlink(path.c_str());
      }
    }
    std::error_code error;
    fs::remove(ClaimPath(directory), error);
  }
  Claims.clear();
}

void ClearAbandoned(char driveLetter) {
  const std::optional<fs::path> directory = Dos::WritableDirectory(driveLetter);
  if (!directory) {
    return;
  }
  const fs::path own = ClaimPath(*directory);
  fs::path ownNew = own;
  ownNew += NewClaimSuffix;
  std::vector<fs::path> ended;
  std::error_code error;
  for (fs::directory_iterator it(*directory, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    const fs::path& claim = it->path();
    if (!claim.filename().string().starts_with(ClaimPrefix) || claim == own || claim == ownNew) {
      continue;
    }
    const std::optional<LeftClaim> left = ReadClaim(claim);
    if (!left || !left->Run || StandingOf(*left->Run) != Standing::Ended) {
      continue;
    }
    for (const ClaimedFile& file : left->Files) {
      const fs::path path = *directory / file.HostName;
      if (StillTheSame(path, file.Identity)) {
        ::unlink(path.c_str());
      }
    }
    ended.push_back(claim);
  }
  for (const fs::path& claim : ended) {
    fs::remove(claim, error);
  }
}

}  // namespace DriveClaims
