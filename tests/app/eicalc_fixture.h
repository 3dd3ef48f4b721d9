// eicalc run in this process: its exit status, output and errors, and the
// output's sections.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/eicalc_run.h"

namespace ei::eicalc_test {

inline constexpr const char* kDate = "2026年12月22日";

struct EicalcRun {
    int status = -1;
    std::string out;
    std::string err;

    // The sections of the output in order: name and lines.
    std::vector<std::pair<std::string, std::vector<std::string>>> sections() const {
        std::vector<std::pair<std::string, std::vector<std::string>>> all;
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
                all.emplace_back(line.substr(1, line.size() - 2), std::vector<std::string>{});
            } else if (!all.empty()) {
                all.back().second.push_back(line);
            } else {
                ADD_FAILURE() << "text before the first section: " << line;
            }
        }
        return all;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const auto& s : sections()) n.push_back(s.first);
        return n;
    }
    std::vector<std::string> section(const std::string& name) const {
        for (const auto& s : sections())
            if (s.first == name) return s.second;
        ADD_FAILURE() << "no section " << name;
        return {};
    }
    // "name=text" lines of a section as a map.
    std::map<std::string, std::string> values(const std::string& name) const {
        std::map<std::string, std::string> m;
        for (const std::string& line : section(name)) {
            const auto eq = line.find('=');
            if (eq != std::string::npos) m[line.substr(0, eq)] = line.substr(eq + 1);
        }
        return m;
    }
};

// eicalc with the sheet on standard input.
inline EicalcRun eicalc(std::vector<std::string> args, const std::string& sheet = "") {
    std::istringstream in(sheet);
    std::ostringstream out, err;
    EicalcRun r;
    r.status = runEicalc(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The arguments with the fixed date first and the sheet from standard input.
inline std::vector<std::string> withDate(std::vector<std::string> args) {
    args.insert(args.begin(), {"--date", kDate});
    args.push_back("-");
    return args;
}

}  // namespace ei::eicalc_test
