// A small JSON reader for the checker's JSON output, strict enough that a malformed report
// fails the test that reads it.
#pragma once

#include <map>
#include <string>
#include <vector>

struct json_value {
    enum kind { null, boolean, number, string, array, object } type = null;
    double number_value = 0;
    // Strings as bytes: "\u00XX" escapes give the byte XX.
    std::string string_value;
    std::vector<json_value> items;
    std::map<std::string, json_value> members;
};

// The whole text as one value; throws std::runtime_error for anything that is not JSON.
json_value parse_json(const std::string& text);
