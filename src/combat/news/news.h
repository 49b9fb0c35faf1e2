#pragma once

#include "backend/records/news.h"
#include "core/prelude.h"

namespace Scripts {

/// What other players have done to this one, and how much of it is unseen.
struct News {
    /// As last fetched. The popup sorts it, newest first.
    static inline PerRun<std::vector<NewsItemResult>> NewsList;

    static Task<> GetNews();
    static int GetNewNewsNumber();
    /// Shows that number on the side menu.
    static void UpdateNotificationsNumber();
    /// Counts everything up to the list's first item as seen.
    static void SetNotificationsAsWatched();
};

}  // namespace Scripts
