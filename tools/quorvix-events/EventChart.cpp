#include "tools/quorvix-events/EventChart.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

// gnuplot reads file names inside quotes: a quote or a backslash in one
// could end the string early, so such names are refused.
bool SafeForScript(const std::string& path) { return path.find_first_of("'\\\n") == std::string::npos; }

int RunGnuplot(const std::string& scriptPath) {
    std::vector<char*> argv = {const_cast<char*>("gnuplot"), const_cast<char*>(scriptPath.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "gnuplot", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

std::string EventChart::Script(const std::string& dataPath, const std::string& pngPath) {
    return "set terminal pngcairo size 1000,800 font ',11'\n"
           "set output '" + pngPath + "'\n"
           "set datafile separator '\\t'\n"
           "set multiplot layout 2,1 title 'Quorvix event log'\n"
           "set style data histograms\n"
           "set style fill solid 0.8 border -1\n"
           "set boxwidth 0.8\n"
           "set grid ytics\n"
           "set yrange [0:*]\n"
           "set xtics rotate by -30\n"
           "set title 'Levels played per day'\n"
           "plot '" + dataPath + "' using 2:xtic(1) title 'levels' linecolor rgb '#7C4DFF'\n"
           "set title 'Hints and chests per day'\n"
           "plot '" + dataPath + "' using 3:xtic(1) title 'hints used' linecolor rgb '#FF9A1F', "
           "'' using 4 title 'chests opened' linecolor rgb '#34C870', "
           "'' using 5 title 'rewarded videos' linecolor rgb '#FF4FA3'\n"
           "unset multiplot\n";
}

bool EventChart::Draw(const EventSummary& summary, const std::string& pngPath, std::string& error) {
    if (summary.days.empty()) {
        error = "the log holds no events to chart";
        return false;
    }
    const std::string output = fs::absolute(pngPath).string();
    if (!SafeForScript(output)) {
        error = "the chart file name may not hold quotes, backslashes or line ends";
        return false;
    }
    std::string folderTemplate = (fs::temp_directory_path() / "quorvix-events-XXXXXX").string();
    if (!mkdtemp(folderTemplate.data())) {
        error = "cannot make a temporary folder";
        return false;
    }
    const fs::path folder = folderTemplate;
    const fs::path data = folder / "days.tsv";
    const fs::path script = folder / "chart.gp";
    {
        std::ofstream out(data);
        for (const auto& [day, figures] : summary.days)
            out << day << '\t' << figures.levels << '\t' << figures.hints << '\t' << figures.chests << '\t'
                << figures.videos << '\n';
        std::ofstream(script) << Script(data.string(), output);
    }
    const int status = RunGnuplot(script.string());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    if (status != 0) {
        error = status < 0 ? "gnuplot could not be started (install the gnuplot-nox package)"
                           : "gnuplot failed with status " + std::to_string(status);
        return false;
    }
    return true;
}
