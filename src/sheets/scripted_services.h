// Window services with scripted answers, for the command-line runner and the
// tests: questions are answered from a list, every line is recorded.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "sheets/window_services.h"

namespace ei {

class ScriptedServices : public WindowServices {
public:
    explicit ScriptedServices(std::vector<std::string> answers = {}, std::string date = "2026年12月22日")
        : answers_(answers.begin(), answers.end()), date_(std::move(date)) {}

    void sheetPrint(const std::string& line) override { surface.push_back(line); }
    void clearSurface() override { surface.clear(); }
    void setSurfaceFontSize(int points) override { surfaceFontSize = points; }
    // The next answer of the list for a prompt, which is recorded.
    std::string answer(const std::string& prompt) {
        prompts.push_back(prompt);
        if (answers_.empty()) return {};  // no answer left: cancelled
        std::string answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void printerPrint(const std::string& line) override { printed.push_back(line); }
    void endPrinterDocument() override { ++documents; }
    std::string longDate() override { return date_; }

    std::vector<std::string> surface;
    std::vector<std::string> prompts;
    std::vector<std::string> printed;
    int surfaceFontSize = 0;
    int documents = 0;

private:
    std::deque<std::string> answers_;
    std::string date_;
};

}  // namespace ei
