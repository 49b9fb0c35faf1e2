#pragma once

#include <map>

#include "tools/playtest/script/script.h"
#include "tools/playtest/script/vocabulary.h"
#include "tools/playtest/session/session.h"

namespace playtest {

/// Carries a script's statements out on a session.
class Play {
public:
    /// Without a folder, `screenshot` steps are skipped.
    Play(Session& session, std::filesystem::path pictureFolder) : session(session), folder(std::move(pictureFolder)) {}

    /// Throws at the first step that fails.
    void Run(const std::vector<Statement>& statements);
    /// The statement that is running or has failed, after the blocks and includes that led to it.
    const std::vector<Statement>& Trail() const { return trail; }

    /// Tests a condition as it is written in a script.
    Verdict Test(const std::string& condition);

    void TakePicture(const std::string& name);
    int PictureCount() const { return pictureCount; }

    Session& session;
    std::map<std::string, std::string> variables;

private:
    void Run(const Statement& statement);
    void Perform(const std::string& step);
    void Include(Arguments arguments, const std::filesystem::path& from);
    void RunWhile(const std::string& condition, const std::vector<Statement>& body);
    void Await(Arguments condition, double defaultLimit);
    void ExpectThroughout(const std::string& condition, double seconds);
    Verdict Judge(Arguments& condition);
    std::string Expand(const std::string& text);
    std::string ValueOf(const std::string& name);

    std::filesystem::path folder;
    int pictureCount = 0;
    std::vector<Statement> trail;
};

}  // namespace playtest
