// Writing the parsed model with every offset and count computed.
#include "kit/library_format.hpp"

namespace kit::lib {
namespace {

void write_object(Writer& w, const Object& o) {
  if (static_cast<long>(o.members.size()) > MAX_OBJECTS) w.fail(12);
  LtObj obj = o.obj;
  obj.memberq = static_cast<std::int16_t>(o.members.size());  // 0 for anything but a region
  write_record(w, obj);
  const std::int16_t k = obj.obj_kind;
  if (k == LtObj::TEXT) write_record(w, o.text);
  if (has_fld(k)) write_record(w, o.fld);
  if (has_pic(k)) write_record(w, o.pic);
  if (has_opts(k))
    for (const FieldOption& opt : o.opts)
      std::visit([&](const auto& rec) { write_record(w, rec); }, opt);
  if (k == LtObj::REGION) {
    write_record(w, o.sr);
    for (const Object& m : o.members) write_object(w, m);
  }
}

void write_item_records(Writer& w, const Item& item) {
  write_record(w, item.beg);
  write_record(w, item.wn);
  LtFm fm = item.fm;
  const long objects = count_objects(item.objects);
  if (objects > MAX_OBJECTS) w.fail(12);  // never wrapped round to a smaller count
  fm.objq = static_cast<std::int16_t>(objects);
  write_record(w, fm);
  for (const ItemOption& opt : item.opts)
    std::visit([&](const auto& rec) { write_record(w, rec); }, opt);
  for (const Object& o : item.objects) write_object(w, o);
  write_record(w, item.end);
}

}  // namespace

int write_item(const Item& item, std::vector<std::uint8_t>& out) {
  Writer w(out);
  write_item_records(w, item);
  return w.error();
}

int write_library(const Library& lib, std::vector<std::uint8_t>& out) {
  out.clear();
  Writer w(out);
  write_record(w, lib.hdr);
  const std::size_t dir_start = w.pos();
  for (const Entry& e : lib.entries) write_record(w, e.dir);
  std::vector<std::int32_t> item_pos;
  for (const Entry& e : lib.entries) {
    item_pos.push_back(static_cast<std::int32_t>(w.pos()));
    write_item_records(w, e.item);
  }
  const auto latt_pos = static_cast<std::int32_t>(w.pos());
  for (const LtLatt& l : lib.latt) write_record(w, l);
  write_record(w, lib.lanames);
  if (w.error()) return w.error();

  // The offsets are known only now: patch them into the header and the directory.
  w.patch_int32(FRAME_SIZE + 2 + 1 + 1 + 2 + 2, latt_pos);
  constexpr std::size_t DIR_RECLEN = 40;
  for (std::size_t i = 0; i < item_pos.size(); ++i)
    w.patch_int32(dir_start + i * DIR_RECLEN + FRAME_SIZE, item_pos[i]);
  return 0;
}

}  // namespace kit::lib
