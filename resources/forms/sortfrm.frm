# Sort the station records by serial number or by name.
form sortfrm title=" Sort stations " help="SORTFRM" fm_load=0x2800 fm_flags=0x22 ret_level=1
  beg=SetToBegining
window rb=8 cb=14 re=15 ce=65 border=2 att=21 bdr_att=13 title_att=3
msgwin rb=24 cb=0 rows=1 cols=80 att=6

text "Sort key (F2: the list)" rb=1 cb=2 att=21 link=1
field sort_key rb=1 cb=28 picture="!!!!!!!!!!!!" link=1 act_att=5 inact_att=4 skip_att=17 fld_flags=0x8
  help="SORT_KEY" fld_load=0x1 msg="SSN or STATION NAME: press F2 and choose"
  clist kwd="SORT KEY" rows=2 title=" Sort by " act_att=16 att=15 bdr_att=15 help="SORT_KEY" cl_load=0x4 cl_flags=0x1
button " Sort " rb=4 cb=14 act=sort80 act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="SORT" fld_load=0x1 msg="Sort the station records by the key shown"
button " Quit " rb=4 cb=28 act=pb_quit act_att=19 inact_att=18 selch_pos=1 selch_att=22
  help="QUIT" fld_load=0x1 msg="Leave the form"
