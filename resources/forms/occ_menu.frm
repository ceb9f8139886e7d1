# Occupation: name an occupation by its key, then enter or correct it; a day's timeline.
menu occ_menu help="MENU HELP" fm_load=0x800
window rb=1 cb=17 re=4 ce=33 border=1 att=9 bdr_att=9

item " Enter or edit " rb=0 cb=0 act=FORMCALL subform=r_b_file
  help="OCCUPATION" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Timeline      " rb=1 cb=0 act=timeline_func
  help="TIMELINE" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
