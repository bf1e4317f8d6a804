/*
 * Runs rsvg-convert as a child process and waits for it to end, so that Render returns true only
 * after the converter has finished with exit code 0.
 */
#include "svg_render.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace SvgRender {

bool Render(const std::filesystem::path& svg, const std::filesystem::path& png, int width, int height,
            std::string& error) {
  // Run directly, without a shell, so that no file name is ever interpreted.
  std::vector<std::string> arguments = {
      "rsvg-convert", "--width",  std::to_string(width), "--height",  std::to_string(height), "--format",
      "png",          "--output", png.string(),          svg.string()};
  // These pointers borrow from the strings in arguments, which must stay unchanged until the
  // spawn. The closing null pointer marks the end of the list.
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, "rsvg-convert", nullptr, nullptr, argv.data(), environ) != 0) {
    error = "rsvg-convert cannot be started (is librsvg2-bin installed?)";
    return false;
  }
  int status = 0;
  // A child killed by a signal has no exit code, so WIFEXITED has to be tested before WEXITSTATUS.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = svg.string() + ": rsvg-convert failed";
    return false;
  }
  return true;
}

}  // namespace SvgRender
