# Project: the project header, the check of the project's records, its figures.
menu proj_menu help="MENU HELP" fm_load=0x800
window rb=1 cb=7 re=5 ce=17 border=1 att=9 bdr_att=9

item " Header  " rb=0 cb=0 act=FORMCALL subform=nwprjfrm
  help="HEADER" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Check   " rb=1 cb=0 act=check_func
  help="CHECK" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
item " Summary " rb=2 cb=0 act=summary_func
  help="SUMMARY" fld_load=0x3 selch_pos=1 selch_att=12 act_att=11 inact_att=9
