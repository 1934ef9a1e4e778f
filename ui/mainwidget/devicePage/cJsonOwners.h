#pragma once

#include <cjson/cJSON.h>

#include <memory>

// Owners of what cJSON hands out: a parsed tree and a printed text.
struct cJsonDeleter
{
    void operator()(cJSON *item) const { cJSON_Delete(item); }
};
struct cJsonTextDeleter
{
    void operator()(char *text) const { cJSON_free(text); }
};
