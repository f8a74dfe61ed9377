#pragma once

// The advert partners' own formats: the native-advert partner's promotions for a billboard and the
// charity partner's signed posts. It may use `client/`, `sync/` and `account/` beside `player`
// and what lies below it.
