/*
 * Finds stations and receivers by packed number without adding any, and turns such numbers back
 * into text.
 */
#include "check/project_facts.hpp"

std::string key_text(Key key, std::size_t width) {
  // The lowest byte is the fourth character, so width 3 drops it.
  std::string text(4, ' ');
  for (int i = 3; i >= 0; --i, key >>= 8)
    text[static_cast<std::size_t>(i)] = static_cast<char>(key & 0xff);
  return text.substr(0, width);
}

const StationFacts* ProjectFacts::find_station(Key ssn) const {
  const std::uint32_t place = station_places.find(ssn);
  return place == KeyIndex::NONE ? nullptr : &stations[place];
}

const ReceiverFacts* ProjectFacts::find_receiver(Key jsin) const {
  const std::uint32_t place = receiver_places.find(jsin);
  return place == KeyIndex::NONE ? nullptr : &receivers[place];
}
