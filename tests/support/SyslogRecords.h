/*
 * Parses the capture file into records, split at 0x1e and then into fields at 0x1f. A missing file
 * gives an empty list.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace selenar::testing {

// One syslog(3) call as the preloaded capture library saw it.
struct SyslogRecord {
  int priority = 0;
  std::string format;
  std::string message;
};

inline std::vector<SyslogRecord> readSyslogRecords(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<SyslogRecord> records;
  std::string record;
  while (std::getline(text, record, '\x1e')) {
    std::vector<std::string> fields;
    std::stringstream parts(record);
    std::string field;
    while (std::getline(parts, field, '\x1f')) fields.push_back(field);
    // getline yields nothing after the closing 0x1f, so even an empty message makes three fields;
    // other counts are skipped.
    if (fields.size() == 3) records.push_back({std::stoi(fields[0]), fields[1], fields[2]});
  }
  return records;
}

}  // namespace selenar::testing
