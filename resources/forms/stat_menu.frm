# Stations: list the stations of the project, sort their records, or draw them on a map.
menu stat_menu help="MENU HELP" fm_load=0x800
window rb=1 cb=41 re=5 ce=48 border=1 att=9 bdr_att=9

item " List " rb=0 cb=0 act=list_stat_func
  help="STATION LIST" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Sort " rb=1 cb=0 act=FORMCALL subform=sortfrm
  help="STATION SORT" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Map  " rb=2 cb=0 act=map_func
  help="STATION MAP" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
