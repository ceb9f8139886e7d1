#include "check/project_facts.hpp"

#include "check/record_values.hpp"

std::string key_text(Key key, std::size_t width) {
  std::string text(4, ' ');
  for (int i = 3; i >= 0; --i, key >>= 8)
    text[static_cast<std::size_t>(i)] = static_cast<char>(key & 0xff);
  return text.substr(0, width);
}

StationFacts& ProjectFacts::station(Key ssn) {
  auto [it, added] = stations.try_emplace(ssn);
  if (added) station_order.push_back(ssn);
  return it->second;
}

ReceiverFacts& ProjectFacts::receiver(Key jsin) {
  auto [it, added] = receivers.try_emplace(jsin);
  if (added) receiver_order.push_back(jsin);
  return it->second;
}

std::optional<long> ProjectFacts::date_key(std::string_view yymmdd) const {
  return ::date_key(yymmdd, header.century);
}
