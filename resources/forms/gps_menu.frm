# The main menu: a bar on screen row 0. Each bar item opens its pull-down menu; the
# highlighted letter selects it.
menu gps_menu help="MENU HELP" fm_load=0x800
window rb=0 cb=0 re=0 ce=79 border=0 att=9 bdr_att=9

item " File " rb=0 cb=1 subform=file_menu help="FILE MENU" fld_load=0x1
  selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Project " rb=0 cb=8 subform=proj_menu help="PROJECT MENU" fld_load=0x1
  selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Occupation " rb=0 cb=18 subform=occ_menu help="OCCUPATION MENU" fld_load=0x1
  selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Receiver " rb=0 cb=31 subform=rcv_menu help="RECEIVER MENU" fld_load=0x1
  selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Stations " rb=0 cb=42 subform=stat_menu help="STATIONS MENU" fld_load=0x1
  selch_pos=1 selch_att=12 act_att=11 inact_att=9
